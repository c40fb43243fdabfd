#pragma once
// The tutorial's pointer arrow in the world: the grid moves it over a cell and shows or hides it.
#include "Engine/Core/Component.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/SceneRef.h"

namespace UI {

class PointArrowWorldSpace : public zeve::Behaviour {
 public:
  zeve::SceneRef<zeve::GameObject> pointArrowObject;  // the arrow's picture, a child
  ZEVE_FIELDS(pointArrowObject)

  // Moves the arrow to (p.x, p.y, 0).
  void SetPointArrowPosition(zeve::Vector2 p);
  void SetActivePointArrow(bool active);
  bool IsPointArrowActive();
};

}  // namespace UI
