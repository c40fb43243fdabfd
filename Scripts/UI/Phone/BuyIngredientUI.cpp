/*
 * Runs the order window for four ingredient categories, each with an amount, a total price and a
 * buy button, plus one button for the whole order. Of maps an index from 0 to 3 to the fields of a
 * category, so that the display, the limits and the button checks are written once. The add and
 * remove buttons go through Change, which adjusts the amount and then refreshes the category and
 * the overall total. Buttons are enabled according to the amounts and the inventory's current
 * money.
 */
#include "Scripts/UI/Phone/BuyIngredientUI.h"

#include <algorithm>
#include <string>

#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UITemplate.h"
#include "Scripts/Inventory/InventoryManager.h"
#include "Scripts/UI/CustomUI/CustomButton.h"

ZEVE_REGISTER_COMPONENT(BuyIngredientUI);

namespace {
constexpr int kCategories = 4;
int Money() {
  const InventoryManager* inventory = InventoryManager::Instance;
  // Without an inventory the player counts as having no money, so anything with a price above 0 is
  // out of reach.
  return inventory ? inventory->Money() : 0;
}
}  // namespace

// Returns pointers to this object's own fields, so writing through them changes the window's state
// directly. Any index other than 0, 1 or 2 ends up at vegetables and fruit, so callers have to
// stay within 0 to 3.
BuyIngredientUI::Category BuyIngredientUI::Of(int index) {
  switch (index) {
    case 0:
      return {&animalProductAmount, &animalProductTotalPrice, &animalProductAmountText, &animalProductTotalPriceText,
              &animalProductTotalPriceButton};
    case 1:
      return {&carbAmount, &carbTotalPrice, &carbAmountText, &carbTotalPriceText, &carbTotalPriceButton};
    case 2:
      return {&seasoningAmount, &seasoningTotalPrice, &seasoningAmountText, &seasoningTotalPriceText,
              &seasoningTotalPriceButton};
    default:
      return {&vegetableFruitAmount, &vegetableFruitTotalPrice, &vegetableFruitAmountText, &vegetableTotalPricePriceText,
              &vegetableFruitTotalPriceButton};
  }
}

void BuyIngredientUI::Awake() {
  // An empty template name means there is nothing to build and is no error; only a named template
  // that cannot be made is reported.
  if (!panelTemplate.empty() && !zeve::UITemplate::Instantiate(panelTemplate, &gameObject()))
    zeve::Log::Error("[BuyIngredientUI]The order window's template " + panelTemplate + " is missing: it has no page");
}

void BuyIngredientUI::Start() {
  // Guards against binding twice, which would make one click count for two steps.
  if (bound_) return;
  bound_ = true;
  // Buttons that are not set or not found are skipped. The handlers read step at the time of the
  // click, so a later change to it takes effect without binding again.
  auto click = [this](zeve::SceneRef<CustomButton>& ref, auto action) {
    if (CustomButton* b = ref.empty() ? nullptr : ref.Get(*this)) b->onClick.Add(action);
  };
  click(animalProductAddButton, [this] { AddAnimalProductAmount(step); });
  click(animalProductRemoveButton, [this] { RemoveAnimalProductAmount(step); });
  click(carbAddButton, [this] { AddCarbAmount(step); });
  click(carbRemoveButton, [this] { RemoveCarbAmount(step); });
  click(seasoningAddButton, [this] { AddSeasoningAmount(step); });
  click(seasoningRemoveButton, [this] { RemoveSeasoningAmount(step); });
  click(vegetableFruitAddButton, [this] { AddVegetableFruitAmount(step); });
  click(vegetableFruitRemoveButton, [this] { RemoveVegetableFruitAmount(step); });
  click(animalProductTotalPriceButton, [this] { BuyAnimalProduct(); });
  click(carbTotalPriceButton, [this] { BuyCarb(); });
  click(seasoningTotalPriceButton, [this] { BuySeasoning(); });
  click(vegetableFruitTotalPriceButton, [this] { BuyVegetableFruit(); });
  click(totalPriceButton, [this] { BuyAllIngredient(); });
}

// Each opening starts from one of everything, whatever was chosen the last time.
void BuyIngredientUI::ResetAmount() { animalProductAmount = carbAmount = seasoningAmount = vegetableFruitAmount = 1; }

void BuyIngredientUI::ShowCategory(int index) {
  Category c = Of(index);
  if (zeve::Text* t = c.amountText->empty() ? nullptr : c.amountText->Get(*this)) t->SetText(std::to_string(*c.amount));
  if (zeve::Text* t = c.totalText->empty() ? nullptr : c.totalText->Get(*this)) t->SetText(std::to_string(*c.total));
}

void BuyIngredientUI::OpenUI() {
  // Comes before the loop, as ShowCategory writes the amounts it finds.
  ResetAmount();
  for (int i = 0; i < kCategories; ++i) {
    ShowCategory(i);
    Category c = Of(i);
    if (CustomButton* b = c.buyButton->empty() ? nullptr : c.buyButton->Get(*this)) b->SetInteractable(true);
  }
  SetTotalPriceButton(true);
  OpenApp();
}

void BuyIngredientUI::CloseUI() { CloseApp(); }

// Having exactly the price is enough: a total of 30 can be bought with 30 but not with 29. An
// amount of 0 disables the button whatever the money.
void BuyIngredientUI::SetBuyButton(int index) {
  Category c = Of(index);
  if (CustomButton* b = c.buyButton->empty() ? nullptr : c.buyButton->Get(*this))
    b->SetInteractable(*c.amount > 0 && Money() >= *c.total);
}

void BuyIngredientUI::SetTotalPriceButton(bool writeLabel) {
  // Recomputed ahead of the button lookup, so the sum is up to date even when there is no such
  // button. Totals of 10, 20, 5 and 0 give 35.
  allTotalPrice = animalProductTotalPrice + carbTotalPrice + seasoningTotalPrice + vegetableFruitTotalPrice;
  CustomButton* b = totalPriceButton.empty() ? nullptr : totalPriceButton.Get(*this);
  if (!b) return;
  // With writeLabel false the label keeps its text and only the enabled state is redone.
  if (zeve::Text* label = writeLabel ? b->text.Get(*b) : nullptr) label->SetText(std::to_string(allTotalPrice));
  const bool any = animalProductAmount > 0 || carbAmount > 0 || seasoningAmount > 0 || vegetableFruitAmount > 0;
  b->SetInteractable(any && Money() >= allTotalPrice);
}

// The amount stays between 0 and limit, and a step that would overshoot lands on the bound: with a
// limit of 10, adding 3 to 9 gives 10, and removing 3 from 2 gives 0. The refreshes follow the
// change because they read the new amount.
void BuyIngredientUI::Change(int index, int delta) {
  Category c = Of(index);
  *c.amount = delta > 0 ? std::min(*c.amount + delta, limit) : std::max(*c.amount + delta, 0);
  ShowCategory(index);
  SetBuyButton(index);
  SetTotalPriceButton(true);
}

// The numbers 0 to 3 in these methods have to match the cases in Of. Removing is the same change
// with the sign turned, so callers pass a positive amount to both.
void BuyIngredientUI::AddAnimalProductAmount(int amount) { Change(0, amount); }
void BuyIngredientUI::RemoveAnimalProductAmount(int amount) { Change(0, -amount); }
void BuyIngredientUI::AddCarbAmount(int amount) { Change(1, amount); }
void BuyIngredientUI::RemoveCarbAmount(int amount) { Change(1, -amount); }
void BuyIngredientUI::AddSeasoningAmount(int amount) { Change(2, amount); }
void BuyIngredientUI::RemoveSeasoningAmount(int amount) { Change(2, -amount); }
void BuyIngredientUI::AddVegetableFruitAmount(int amount) { Change(3, amount); }
void BuyIngredientUI::RemoveVegetableFruitAmount(int amount) { Change(3, -amount); }

// What a purchase delivers is not settled: a buy only redoes which buttons are enabled.
void BuyIngredientUI::BuyAnimalProduct() {
  SetBuyButton(0);
  SetTotalPriceButton(false);
}
void BuyIngredientUI::BuyCarb() {
  SetBuyButton(1);
  SetTotalPriceButton(false);
}
void BuyIngredientUI::BuySeasoning() {
  SetBuyButton(2);
  SetTotalPriceButton(false);
}
void BuyIngredientUI::BuyVegetableFruit() {
  SetBuyButton(3);
  SetTotalPriceButton(false);
}

void BuyIngredientUI::BuyAllIngredient() {
  // Each category is checked against the full money on its own, while the overall button compares
  // it with the sum. With 30 in hand and two totals of 20, both single buttons can be enabled
  // while the overall one is not.
  for (int i = 0; i < kCategories; ++i) SetBuyButton(i);
  SetTotalPriceButton(false);
}
