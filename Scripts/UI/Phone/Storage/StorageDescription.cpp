/*
 * Shows one stored ingredient on a card with its amount, price and processed goods and, where
 * selling is enabled, lets the player choose an amount and sell it. The amount buttons and the
 * typed field all lead to UpdateSellAmountText, which clamps the amount and reprices it. While
 * enabled, the card listens to the inventory: each update redraws the current entry or closes the
 * card once none is left. Every number is formatted in the one buffer number_, so its text has to
 * be used before the next number is written.
 */
#include "Scripts/UI/Phone/Storage/StorageDescription.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <string_view>

#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Scripts/Controller/PlayerInputManager.h"
#include "Scripts/Inventory/InventoryManager.h"
#include "Scripts/Tessarets/FoodData/ProcessedIngredientData.h"
#include "Scripts/UI/CustomUI/CustomButton.h"
#include "Scripts/UI/Phone/Mail/MailText.h"
#include "Scripts/UI/Phone/MenageMenu/HoldIngredientInDescription.h"
#include "Scripts/UI/Phone/MenageMenu/IngredientImage.h"
#include "Scripts/UI/Phone/UIPhone.h"

ZEVE_REGISTER_COMPONENT(StorageDescription);

namespace {
template <class T>
T* Get(zeve::SceneRef<T>& ref, const zeve::Component& owner) {
  return ref.empty() ? nullptr : ref.Get(owner);
}
// Objects already in the wanted state are left alone, since the card is redrawn on every stock
// update.
void SetShown(zeve::GameObject* go, bool shown) {
  if (go && go->activeSelf() != shown) go->SetActive(shown);
}
void SetControlKeys(bool enabled) {
  if (Controller::PlayerInputManager* input = Controller::PlayerInputManager::Instance) input->SetControlPlayerInput(enabled);
}
}  // namespace

void StorageDescription::Awake() {
  // The processed rows open this panel's card unless they were given their own.
  for (auto& ref : ingredientImageList)
    if (IngredientImage* row = Get(ref, *this); row && row->holdIngredient.empty()) row->holdIngredient = Get(holdIngredient, *this);
  for (auto& ref : leftUIPanels) {
    zeve::RectTransform* r = Get(ref, *this);
    // A panel that can't be found still stores a zero, which keeps this list in step with
    // leftUIPanels for the index loop in Place.
    originalLeftUIPanelPosition.push_back(r ? r->anchoredPosition() : zeve::Vector2{0, 0});
  }
  BindControls();
}

void StorageDescription::Start() { BindControls(); }

void StorageDescription::BindControls() {
  // While selling is off, this returns without setting bound_, so the call from Start can still
  // bind if selling was turned on after Awake.
  if (bound_ || !isSellAvailable) return;
  bound_ = true;
  auto click = [this](zeve::SceneRef<CustomButton>& ref, auto action) {
    if (CustomButton* b = Get(ref, *this)) b->onClick.Add(action);
  };
  // The handlers read the limits and the current amount when clicked, not when bound, so the
  // maximum follows the stock.
  click(minButton, [this] { UpdateSellAmountText(minSellItem); });
  click(lButton, [this] { UpdateSellAmountText(currentSellItemAmount - eachStepAmount); });
  click(rButton, [this] { UpdateSellAmountText(currentSellItemAmount + eachStepAmount); });
  click(maxButton, [this] { UpdateSellAmountText(currentMaxSellItem); });
  click(sellButton, [this] { SellCurrentIngredient(); });
  if (zeve::InputField* field = Get(itemSellAmountInputField, *this)) {
    field->SetTextWithoutNotify("0");
    field->onFocus.Add([this] {
      onFucus = true;
      // The player's control keys are off while the field has the focus, so typing does not also
      // steer the game. Each path that ends the edit has to turn them on again.
      SetControlKeys(false);
      ReadTypedAmount();
    });
    // A submit gives up the focus too, so this also ends a submitted edit.
    field->onEndEdit.Add([this](const std::string&) {
      onFucus = false;
      SetControlKeys(true);
      ReadTypedAmount();
    });
  }
}

void StorageDescription::OnEnable() {
  // With no inventory at this moment there is no subscription, and the next enabling tries again.
  if (InventoryManager* inventory = InventoryManager::Instance)
    stock_ = inventory->updateAvailableMenu.Subscribe([this] { UpdateAvailableMenu(); });
}

void StorageDescription::OnDisable() {
  // The subscription goes first, ahead of the early return, so it is dropped on destruction as
  // well; the rows and the input manager are only touched when the object lives on.
  stock_.Reset();
  if (IsDestroying()) return;
  // A field hidden while typing never ends its edit: the keys come back here.
  if (onFucus) {
    onFucus = false;
    SetControlKeys(true);
  }
  for (auto& ref : ingredientImageList)
    if (IngredientImage* row = Get(ref, *this)) row->CloseHoldIngredient();
}

IngredientData* StorageDescription::Ingredient() const {
  return currentData ? currentData->ingredientDataSO.get() : nullptr;
}

void StorageDescription::Place() {
  zeve::RectTransform* panelTransform = Get(panelRect, *this);
  if (!panelTransform) return;
  // The pair (-1, -1) means that no position is recorded yet. The first call takes it from the
  // panel, ahead of the layout check below, so it is noted in every layout.
  if (originalPanelPosition.x == -1 && originalPanelPosition.y == -1) originalPanelPosition = panelTransform->anchoredPosition();
  const UIPhone* phone = UIPhone::Instance;
  // In fullscreen or left layout the panel is left where it is.
  if (phone && (phone->isFullscreenMode || phone->isLeftUI)) return;
  if (zeve::GameObject* back = Get(background, *this)) {
    SetShown(back, true);
    back->transform().localScale = {1, 1, 1};
  }
  panelTransform->SetAnchoredPosition(originalPanelPosition);
  for (size_t i = 0; i < leftUIPanels.size() && i < originalLeftUIPanelPosition.size(); ++i)
    if (zeve::RectTransform* r = Get(leftUIPanels[i], *this)) r->SetAnchoredPosition(originalLeftUIPanelPosition[i]);
}

void StorageDescription::SetDataToDisplay(IngredientDataGroup* dataToDisplay) {
  Place();
  IngredientData* ingredient = dataToDisplay ? dataToDisplay->ingredientDataSO.get() : nullptr;
  if (!ingredient) return;
  // Another ingredient starts from the smallest amount; the same one keeps what was chosen. (The
  // rows set currentData before they call here, so the panel keeps its own note of what it showed.)
  if (shownIngredient_ && shownIngredient_->name() != ingredient->name()) currentSellItemAmount = minSellItem;
  shownIngredient_ = ingredient;
  currentData = dataToDisplay;
  if (zeve::Image* image = Get(ingredientImage, *this)) image->SetSprite(ingredient->ingredientSprite);
  if (zeve::Text* name = Get(ingredientText, *this)) {
    const std::string text = ingredient->ingredientName.ToString();
    if (name->text() != text) name->SetText(text);
  }
  if (zeve::Text* amount = Get(amountText, *this)) {
    std::snprintf(number_, sizeof number_, "%d", dataToDisplay->availableAmount);
    if (amount->text() != number_) amount->SetText(number_);
  }
  // This shows the price of one piece. Where selling is on, UpdateIngredientAmountText below
  // replaces it with the total for the chosen amount, unless the field is being edited.
  UpdateSellPriceText(ingredient->sellPrice);
  const bool forSale = isSellAvailable && !ingredient->isInfiniteIngredient;
  SetShown(Get(sellGroup, *this), forSale);
  if (isSellAvailable) UpdateIngredientAmountText();

  InventoryManager* inventory = InventoryManager::Instance;
  InventorySO* stock = inventory ? inventory->inventorySO.get() : nullptr;
  const std::vector<ProcessedIngredientData*>* made = stock ? stock->GetProcessedIngredientsFrom(ingredient) : nullptr;
  // A null list means nothing is made from this ingredient: the whole group is hidden and the rows
  // are not touched.
  SetShown(Get(processedIngredientGroup, *this), made != nullptr);
  if (!made) return;
  for (size_t i = 0; i < ingredientImageList.size(); ++i) {
    IngredientImage* row = Get(ingredientImageList[i], *this);
    if (!row) continue;
    // Rows beyond the list are hidden: with 2 processed goods and 4 rows, rows 2 and 3 disappear.
    ProcessedIngredientData* processed = i < made->size() ? (*made)[i] : nullptr;
    SetShown(&row->gameObject(), processed != nullptr);
    if (!processed) continue;
    row->SetIngredientImage(processed, processed->IsAvailable(1) ? ingredientAvailableColor : ingredientNotAvailableColor);
  }
}

void StorageDescription::UpdateSellPriceText(int amount) {
  const bool star = Ingredient() && Ingredient()->isStarPrice;
  if (zeve::Image* tag = Get(priceBackgroundImage, *this)) tag->SetSprite(star ? starPriceSprite : normalPriceSprite);
  if (zeve::Text* price = Get(priceText, *this)) {
    price->SetColor(star ? starPriceColor : normalPriceColor);
    std::snprintf(number_, sizeof number_, "%d", amount);
    if (price->text() != number_) price->SetText(number_);
  }
}

void StorageDescription::UpdateSellAmountText(int amount) {
  // With a minimum of 1, a maximum of 8 and a step of 5, going up from 6 asks for 11 and gets 8;
  // going down from 3 asks for -2 and gets 1.
  if (amount < minSellItem)
    amount = minSellItem;
  else if (amount > currentMaxSellItem)
    amount = currentMaxSellItem;
  currentSellItemAmount = amount;
  if (zeve::InputField* field = Get(itemSellAmountInputField, *this)) {
    std::snprintf(number_, sizeof number_, "%d", amount);
    // The field is written without notice and only when its text differs, so a correction made
    // here is not reported as an edit.
    if (field->text() != number_) field->SetTextWithoutNotify(number_);
  }
  const IngredientData* ingredient = Ingredient();
  // The product is taken in 64 bits and then limited to int: 100000 pieces at 30000 make
  // 3000000000, which is shown as 2147483647.
  const long long total = static_cast<long long>(amount) * (ingredient ? ingredient->sellPrice : 0);
  totalPrice = static_cast<int>(std::clamp<long long>(total, INT_MIN, INT_MAX));
  UpdateSellPriceText(totalPrice);
}

void StorageDescription::UpdateIngredientAmountText() {
  IngredientData* ingredient = Ingredient();
  if (!ingredient) return;
  InventoryManager* inventory = InventoryManager::Instance;
  // The maximum is renewed before the amount is clamped again, so a choice of 5 drops to 3 when
  // only 3 are left.
  currentMaxSellItem = inventory ? inventory->GetAvailableIngredientAmount(ingredient) : 0;
  if (zeve::Text* amount = Get(amountText, *this)) {
    std::snprintf(number_, sizeof number_, "%d", currentData->availableAmount);
    if (amount->text() != number_) amount->SetText(number_);
  }
  // During typing the field is not rewritten, so a stock update can't replace the digits under the
  // player's cursor.
  if (!onFucus) UpdateSellAmountText(currentSellItemAmount);
}

void StorageDescription::ReadTypedAmount() {
  zeve::InputField* field = Get(itemSellAmountInputField, *this);
  int amount = 0;
  // Text that does not parse as a number leaves the last chosen amount in force.
  if (field && MailText::ParseInt(field->text(), amount)) UpdateSellAmountText(amount);
}

void StorageDescription::SellCurrentIngredient() {
  IngredientData* ingredient = Ingredient();
  InventoryManager* inventory = InventoryManager::Instance;
  // Endless stock is not for sale: every sale would be paid from nothing.
  if (!ingredient || !inventory || ingredient->isInfiniteIngredient) return;
  // The kitchen may have used stock since the amount was chosen (a typed amount is not clamped
  // while the field has the focus): the sale takes what is there and pays for that.
  const int held = std::max(inventory->GetAvailableIngredientAmount(ingredient), 0);
  // With 5 chosen and 3 held, 3 are sold; at a price of 20 the player is paid 60.
  const int sold = std::min(currentSellItemAmount, held);
  if (sold <= 0) return;
  const long long total = static_cast<long long>(sold) * ingredient->sellPrice;
  // The lower limit of 0 means a sale never takes money away, and the upper one keeps a huge total
  // within int.
  const int pay = static_cast<int>(std::clamp<long long>(total, 0, INT_MAX));
  zeve::Log::Info("[StorageDescription]Sell " + std::to_string(sold) + " " + ingredient->name() + " for " +
                  std::to_string(pay) + (ingredient->isStarPrice ? " stars" : " money"));
  // The ingredient, the count and the pay are held in locals from here on, so a redraw set off by
  // the inventory can't make the stock taken differ from what was paid for.
  if (ingredient->isStarPrice)
    inventory->AddStarPoint(pay, true);
  else
    inventory->AddMoneyWithIncome(pay);
  inventory->ChangeIngredientData(ingredient, -sold);
  // The stock is asked again after the change, and selling the last piece closes the card.
  if (inventory->GetAvailableIngredientAmount(ingredient) == 0) CloseDescription();
  UpdateIngredientAmountText();
}

void StorageDescription::UpdateAvailableMenu() {
  // The entry is read through the stored pointer, so it has to be alive still when the inventory
  // reports a change. A null entry or an amount of 0 closes the card.
  if (currentData && currentData->availableAmount != 0)
    SetDataToDisplay(currentData);
  else
    CloseDescription();
}
