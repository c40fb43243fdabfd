#pragma once
// The cooking counter's world pop-up: the dish, a picture per ingredient line (white once
// delivered, inactiveColor while missing; lines past the slots are counted in "+N"), and the
// preparing text until every line is in, then the cook's countdown.
#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/MathJson.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/SceneRef.h"
#include "Engine/Localization/Localization.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

class CookingOrder;
namespace Furniture::MultiInteract {
class CookingCounterFurniture;
}

class CookingCounterPopup : public zeve::Behaviour {
 public:
  zeve::SceneRef<zeve::Image> foodImage;
  std::vector<zeve::SceneRef<zeve::Image>> ingredientImageList;  // one slot per shown line
  zeve::SceneRef<zeve::Text> durationText;
  zeve::Color inactiveColor{0.35f, 0.3f, 0.28f, 0.45f};
  zeve::LocalizedString preparingString;
  zeve::SceneRef<zeve::Text> moreIngredientText;  // the lines past the slots
  zeve::LocalizedString moreIngredientString;     // "{0}" stands for how many
  zeve::Vector3 offset;                           // from the counter's position
  ZEVE_FIELDS(foodImage, ingredientImageList, durationText, inactiveColor, preparingString, moreIngredientText,
              moreIngredientString, offset)
  zeve::Ref<Furniture::MultiInteract::CookingCounterFurniture> cookingCounterFurniture;
  int cookingOrderId = 0;  // the work board's order shown (looked up again each time)
  bool isTiming = false;

  // Shows the counter's order: moved over it, pictures and timer chosen.
  void SetCookingCounterFurniture(Furniture::MultiInteract::CookingCounterFurniture* counter);
  void SetCookingCounterFurnitureIngredient();
  // The countdown once every line is delivered, the preparing text before.
  void SetCookingCounterFurnitureTimer();
  // The order shown, while the work board still has it; null otherwise.
  CookingOrder* GetCookingOrder() const;

  void Show();
  // Hides the pop-up and forgets the counter.
  void Hide();
  bool IsShown() const;
  void Update() override;

 private:
  void ShowTime(float seconds);
  long long shownSecond_ = -1;  // the whole second on the text, so an unchanged one is not rebuilt
};
