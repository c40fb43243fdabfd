#pragma once
// A picture with a number beside it (a product and how many), in the farm app's and the
// collection book's description panels.
#include "Engine/Core/Component.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/SceneRef.h"
#include "Engine/Render/Sprite.h"

namespace zeve {
class Image;
class Text;
}  // namespace zeve

namespace UI {

class ProductImageAndAmount : public zeve::Behaviour {
 public:
  zeve::SceneRef<zeve::Image> ingredientImage;
  zeve::SceneRef<zeve::Text> ingredientAmount;
  ZEVE_FIELDS(ingredientImage, ingredientAmount)

  zeve::Image* Picture();
  zeve::Text* Amount();
};

}  // namespace UI
