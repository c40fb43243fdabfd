#pragma once
// One ingredient slot: the ingredient's picture tinted for whether it can be had, the stock it
// draws on (blank for an endless one) and a missing mark; hovering opens the ingredient card.
// The dish panel, the storage app and the collection book share it.
#include "Engine/Core/Component.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/SceneRef.h"

namespace zeve {
class Image;
class RectTransform;
class Text;
}  // namespace zeve
class BaseIngredientData;
class CustomButton;
class HoldIngredientInDescription;

class IngredientImage : public zeve::Behaviour {
 public:
  zeve::SceneRef<HoldIngredientInDescription> holdIngredient;
  zeve::SceneRef<zeve::Image> ingredientImage;
  zeve::SceneRef<zeve::Text> amountText;
  zeve::SceneRef<zeve::RectTransform> rectTransform;  // where the card opens
  zeve::SceneRef<zeve::GameObject> dontHaveIngredientObject;
  zeve::SceneRef<CustomButton> hoverButton;  // raises the hover; may be empty
  ZEVE_FIELDS(holdIngredient, ingredientImage, amountText, rectTransform, dontHaveIngredientObject, hoverButton)

  BaseIngredientData* baseIngredientData = nullptr;

  void Start() override;
  void SetIngredientImage(BaseIngredientData* ingredient, zeve::Color tint);
  void SetMissing(bool missing);
  void OpenHoldIngredient();
  void CloseHoldIngredient();

 private:
  bool bound_ = false;
};
