#pragma once
// One cell's overlay square, shown in building mode over the cell.
#include "Engine/Core/Component.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/SceneRef.h"
#include "Engine/Render/SpriteRenderer.h"

namespace Grid {

class GridDebug : public zeve::Behaviour {
 public:
  zeve::SceneRef<zeve::SpriteRenderer> spriteRenderer;
  ZEVE_FIELDS(spriteRenderer)

  zeve::SpriteRenderer* renderer() { return spriteRenderer.Get(*this); }
};

}  // namespace Grid
