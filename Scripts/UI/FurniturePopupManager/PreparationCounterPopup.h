#pragma once
// The preparation counter's world pop-up: the processed ingredient being made, the raw one it is
// made from, and the processing time left.
#include "Engine/Core/Component.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/MathJson.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/SceneRef.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

namespace Furniture::SingleInteract {
class PreparationCounterFurniture;
}

class PreparationCounterPopup : public zeve::Behaviour {
 public:
  zeve::SceneRef<zeve::Image> processedIngredientImage;
  zeve::SceneRef<zeve::Image> ingredientImage;
  zeve::SceneRef<zeve::Text> durationText;
  zeve::Vector3 offset;  // from the counter's position
  ZEVE_FIELDS(processedIngredientImage, ingredientImage, durationText, offset)
  zeve::Ref<Furniture::SingleInteract::PreparationCounterFurniture> preparationCounterFurniture;

  void SetPreparationCounterFurniture(Furniture::SingleInteract::PreparationCounterFurniture* counter);

  void Show();
  // Hides the pop-up and forgets the counter.
  void Hide();
  bool IsShown() const;
  void Update() override;

 private:
  void ShowTime(float seconds);
  long long shownSecond_ = -1;
};
