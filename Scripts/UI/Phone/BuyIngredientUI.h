#pragma once
// The ingredient order window: an amount per category (animal products, carbohydrates,
// seasonings, vegetables and fruit) set with - and +, a total and a buy button each, and a
// button for all four. It is unfinished: buying is not settled, so its buy buttons only redo which
// buttons are enabled; they take no money and add no stock. No phone lists it.
#include <string>

#include "Engine/Core/Fields.h"
#include "Engine/Core/SceneRef.h"
#include "Scripts/UI/Base/UIBase.h"

namespace zeve {
class Text;
}
class CustomButton;

class BuyIngredientUI : public UI::UIApp {
 public:
  std::string panelTemplate;  // Data/Templates/<name>.json; empty: the page is in the scene
  int animalProductAmount = 0, carbAmount = 0, seasoningAmount = 0, vegetableFruitAmount = 0;
  int animalProductTotalPrice = 0, carbTotalPrice = 0, seasoningTotalPrice = 0, vegetableFruitTotalPrice = 0;
  int allTotalPrice = 0;
  int limit = 999;
  zeve::SceneRef<zeve::Text> animalProductAmountText, carbAmountText, seasoningAmountText, vegetableFruitAmountText;
  zeve::SceneRef<zeve::Text> animalProductPriceText, carbPriceText, seasoningPriceText, vegetableFruitPriceText;
  zeve::SceneRef<zeve::Text> animalProductTotalPriceText, carbTotalPriceText, seasoningTotalPriceText,
      vegetableTotalPricePriceText;
  zeve::SceneRef<CustomButton> animalProductTotalPriceButton, carbTotalPriceButton, seasoningTotalPriceButton,
      vegetableFruitTotalPriceButton;
  zeve::SceneRef<CustomButton> totalPriceButton;
  // The steps of the - and + buttons (designer data), and the buttons.
  int step = 1;
  zeve::SceneRef<CustomButton> animalProductAddButton, animalProductRemoveButton, carbAddButton, carbRemoveButton,
      seasoningAddButton, seasoningRemoveButton, vegetableFruitAddButton, vegetableFruitRemoveButton;
  ZEVE_FIELDS_WITH_BASE(UI::UIApp, panelTemplate, animalProductAmount, carbAmount, seasoningAmount, vegetableFruitAmount,
                        animalProductTotalPrice, carbTotalPrice, seasoningTotalPrice, vegetableFruitTotalPrice,
                        allTotalPrice, limit, animalProductAmountText, carbAmountText, seasoningAmountText,
                        vegetableFruitAmountText, animalProductPriceText, carbPriceText, seasoningPriceText,
                        vegetableFruitPriceText, animalProductTotalPriceText, carbTotalPriceText,
                        seasoningTotalPriceText, vegetableTotalPricePriceText, animalProductTotalPriceButton,
                        carbTotalPriceButton, seasoningTotalPriceButton, vegetableFruitTotalPriceButton,
                        totalPriceButton, step, animalProductAddButton, animalProductRemoveButton, carbAddButton,
                        carbRemoveButton, seasoningAddButton, seasoningRemoveButton, vegetableFruitAddButton,
                        vegetableFruitRemoveButton)

  void Awake() override;
  void Start() override;
  void OpenUI() override;
  void CloseUI() override;
  void ResetAmount();

  void AddAnimalProductAmount(int amount);
  void RemoveAnimalProductAmount(int amount);
  void BuyAnimalProduct();
  void AddCarbAmount(int amount);
  void RemoveCarbAmount(int amount);
  void BuyCarb();
  void AddSeasoningAmount(int amount);
  void RemoveSeasoningAmount(int amount);
  void BuySeasoning();
  void AddVegetableFruitAmount(int amount);
  void RemoveVegetableFruitAmount(int amount);
  void BuyVegetableFruit();
  void BuyAllIngredient();

 private:
  struct Category {
    int* amount;
    int* total;
    zeve::SceneRef<zeve::Text>* amountText;
    zeve::SceneRef<zeve::Text>* totalText;
    zeve::SceneRef<CustomButton>* buyButton;
  };
  Category Of(int index);
  void Change(int index, int delta);
  void ShowCategory(int index);
  // Enabled exactly when the amount is above 0 and the money covers the total.
  void SetBuyButton(int index);
  void SetTotalPriceButton(bool writeLabel);
  bool bound_ = false;
};
