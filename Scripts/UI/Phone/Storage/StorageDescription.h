#pragma once
// The storage app's panel: one stock entry's picture, name and amount, the processed ingredients
// made from it (tinted for whether they can be had now; pointing at one opens the ingredient
// card), and, where selling is on, the amount to sell (min, less, typed, more, max) with its total
// in money or star points and the sell button.
// While shown it follows the stock, so the amount and the maximum stay current. An infinite
// ingredient is not for sale: the panel hides the sale controls for it.
#include <vector>

#include "Engine/Core/Action.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/MathJson.h"
#include "Engine/Core/SceneRef.h"
#include "Engine/Render/Sprite.h"
#include "Scripts/Inventory/IngredientDataGroup.h"
#include "Scripts/UI/Base/UIAppPageSystem.h"

namespace zeve {
class Image;
class InputField;
class RectTransform;
class Text;
}  // namespace zeve
class CustomButton;
class HoldIngredientInDescription;
class IngredientImage;

class StorageDescription : public UI::BaseUIDesciption<IngredientDataGroup> {
 public:
  zeve::SceneRef<zeve::Image> ingredientImage;
  zeve::SceneRef<zeve::Text> ingredientText, amountText;
  std::vector<zeve::SceneRef<IngredientImage>> ingredientImageList;
  zeve::SceneRef<zeve::GameObject> processedIngredientGroup;
  zeve::SceneRef<zeve::Text> priceText;
  zeve::SceneRef<zeve::Image> priceBackgroundImage;
  zeve::Color ingredientAvailableColor{1, 1, 1, 1}, ingredientNotAvailableColor{0.6078432f, 0.6078432f, 0.6078432f, 1};
  zeve::SceneRef<zeve::InputField> itemSellAmountInputField;
  zeve::SceneRef<CustomButton> minButton, lButton, rButton, maxButton;
  zeve::SceneRef<CustomButton> sellButton;
  zeve::SceneRef<zeve::GameObject> sellGroup;  // the sale controls, hidden for an infinite ingredient
  bool isSellAvailable = false;
  int eachStepAmount = 10;
  const zeve::Sprite* normalPriceSprite = nullptr;
  const zeve::Sprite* starPriceSprite = nullptr;
  zeve::Color normalPriceColor{0.36f, 0.23f, 0.16f, 1}, starPriceColor{0.55f, 0.36f, 0.05f, 1};
  int minSellItem = 1;
  zeve::SceneRef<zeve::RectTransform> panelRect;
  zeve::SceneRef<zeve::GameObject> background;
  std::vector<zeve::SceneRef<zeve::RectTransform>> leftUIPanels;
  zeve::SceneRef<HoldIngredientInDescription> holdIngredient;  // the card the processed rows open on hover
  ZEVE_FIELDS(ingredientImage, ingredientText, amountText, ingredientImageList, processedIngredientGroup, priceText,
              priceBackgroundImage, ingredientAvailableColor, ingredientNotAvailableColor, itemSellAmountInputField,
              minButton, lButton, rButton, maxButton, sellButton, sellGroup, isSellAvailable, eachStepAmount,
              normalPriceSprite, starPriceSprite, normalPriceColor, starPriceColor, minSellItem, panelRect, background,
              leftUIPanels, holdIngredient)

  // Run-time.
  int currentSellItemAmount = 1;
  int currentMaxSellItem = 100;  // until the first refresh
  int totalPrice = 0;
  bool onFucus = false;  // the amount is being typed
  zeve::Vector2 originalPanelPosition{-1, -1};
  std::vector<zeve::Vector2> originalLeftUIPanelPosition;

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  void SetDataToDisplay(IngredientDataGroup* dataToDisplay) override;
  bool IsHaveClickMenuData() override { return clickedData && clickedData->ingredientDataSO.get(); }
  // The entry on display again, or the panel closed once its stock is gone.
  void UpdateAvailableMenu();
  // Sells the chosen amount, never more than the stock holds now, and pays for what it took.
  void SellCurrentIngredient();
  void UpdateIngredientAmountText();
  void UpdateSellAmountText(int amount);
  void UpdateSellPriceText(int amount);
  // The typed amount: taken when it reads as a whole number, else the amount stays.
  void ReadTypedAmount();

 private:
  IngredientData* Ingredient() const;
  void Place();
  void BindControls();
  const IngredientData* shownIngredient_ = nullptr;
  zeve::Subscription stock_;
  bool bound_ = false;
  char number_[16] = {};
};
