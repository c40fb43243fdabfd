/*
 * Shows one dish and sells its next level. SetDataToDisplay stores the dish in currentData and
 * fills the panel; SetUpgradePanel then keeps the cost in upgradePrice, usedIngredientData and
 * usedIngredientAmount, which the colours, the button and ClickUpgrade read, so it has to run
 * before them. While the panel is enabled, money and stock events renew the colours and the
 * button. ClickUpgrade checks the cost again, pays, raises the level and rebuilds the upgrade
 * page.
 */
#include "Scripts/UI/Phone/MenageMenu/DescriptionInManageMenu.h"

#include <algorithm>
#include <string>

#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Scripts/Inventory/InventoryManager.h"
#include "Scripts/Inventory/MenuManager.h"
#include "Scripts/Tessarets/FoodData/IngredientData.h"
#include "Scripts/Tessarets/FoodData/ProcessedIngredientData.h"
#include "Scripts/Tessarets/Station/CookingStationDataSO.h"
#include "Scripts/UI/CustomUI/CustomButton.h"
#include "Scripts/UI/FurniturePopupManager/PopupText.h"
#include "Scripts/UI/Phone/MenageMenu/HoldIngredientInDescription.h"
#include "Scripts/UI/Phone/MenageMenu/IngredientImage.h"
#include "Scripts/UI/Phone/StationHoldButton.h"
#include "Scripts/UI/Phone/UIPhone.h"

ZEVE_REGISTER_COMPONENT(DescriptionInManageMenu);

namespace {
template <class T>
T* Get(zeve::SceneRef<T>& ref, const zeve::Component& owner) {
  // An unassigned reference gives null, and the callers skip null, so a scene may leave out
  // widgets.
  return ref.empty() ? nullptr : ref.Get(owner);
}
void SetText(zeve::Text* text, const std::string& value) {
  if (text) text->SetText(value);
}
void SetShown(zeve::GameObject* go, bool shown) {
  if (go) go->SetActive(shown);
}
std::string Level(int level) { return "Lv" + std::to_string(level); }
}  // namespace

void DescriptionInManageMenu::Awake() {
  // The slots open this panel's card unless they were given their own.
  for (auto& ref : ingredientImageList)
    if (IngredientImage* slot = Get(ref, *this); slot && slot->holdIngredient.empty()) slot->holdIngredient = Get(holdIngredient, *this);
  for (auto& ref : leftUIPanels) {
    zeve::RectTransform* r = Get(ref, *this);
    // A missing panel still gets an entry, which keeps both lists at the same index for Place.
    originalLeftUIPanelPosition.push_back(r ? r->anchoredPosition() : zeve::Vector2{0, 0});
  }
}

void DescriptionInManageMenu::Start() {
  if (bound_) return;
  bound_ = true;
  if (CustomButton* b = Get(upgradeButton, *this)) b->onClick.Add([this] { ClickUpgrade(); });
}

// The money event renews the price side and the stock event the gem side. Without an
// InventoryManager at this moment there are no updates until the panel is enabled again.
void DescriptionInManageMenu::OnEnable() {
  if (InventoryManager* inventory = InventoryManager::Instance) {
    currency_ = inventory->updateCurrency.Subscribe([this] { CheckUpgradePriceTextColor(); });
    stock_ = inventory->updateAvailableMenu.Subscribe([this] { CheckUsedIngredientTextColor(); });
  }
}

void DescriptionInManageMenu::OnDisable() {
  // Both are dropped before the early return below, because their callbacks hold this panel.
  currency_.Reset();
  stock_.Reset();
  if (IsDestroying()) return;  // the card goes with the panel
  if (HoldIngredientInDescription* card = Get(holdIngredient, *this)) card->CloseHoldIngredient();
}

// Null when neither source exists; the upgrade page then treats the level as one that needs no
// gem.
MenuCollection* DescriptionInManageMenu::Catalogue() const {
  if (MenuCollection* own = menuCollection.get()) return own;
  const MenuManager* menus = MenuManager::Instance;
  return menus ? menus->menuForSell.get() : nullptr;
}

// A dish of 20 seconds on a station with an interact duration of 5 is written as 25 seconds. A
// dish without a station adds nothing.
std::string DescriptionInManageMenu::CookingTimeText(const MenuData& dish) {
  const CookingStationDataSO* station = dish.cookingStationDataSo.get();
  return PopupText::TimeSpan(dish.cookDuration + (station ? station->GetInteractDuration() : 0.0f));
}

// Puts the panel and its left parts back where they started, except while the phone is in
// fullscreen or left mode, when they are left where they are.
void DescriptionInManageMenu::Place() {
  zeve::RectTransform* panelTransform = Get(panelRect, *this);
  if (!panelTransform) return;
  // (-1, -1) means not recorded yet. The first call stores the current position, even in the phone
  // modes that return below, so nothing may have moved the panel before it.
  if (originalPanelPosition.x == -1 && originalPanelPosition.y == -1)
    originalPanelPosition = panelTransform->anchoredPosition();
  const UIPhone* phone = UIPhone::Instance;
  if (phone && (phone->isFullscreenMode || phone->isLeftUI)) return;
  SetShown(Get(background, *this), true);
  panelTransform->SetAnchoredPosition(originalPanelPosition);
  // The saved list is filled in Awake; the second bound makes this loop do nothing if a dish is
  // set before that.
  for (size_t i = 0; i < leftUIPanels.size() && i < originalLeftUIPanelPosition.size(); ++i)
    if (zeve::RectTransform* r = Get(leftUIPanels[i], *this)) r->SetAnchoredPosition(originalLeftUIPanelPosition[i]);
}

void DescriptionInManageMenu::SetDataToDisplay(MenuData* dish) {
  if (!dish) return;
  Place();
  // Set before the calls at the end, since SetIngredient, NeedsGem and SetUpgradeButton read
  // currentData and not the argument.
  currentData = dish;
  if (zeve::Image* image = Get(menuImage, *this)) image->SetSprite(dish->foodSprite);
  const zeve::Color ok = ingredientAvailableColor, missing = ingredientNotAvailableColor;
  if (StationHoldButton* label = Get(stationHoldButton, *this)) {
    label->SetStation(dish->cookingStationDataSo.get());
    label->SetKitchenTint(ok, missing);
  }
  // Collects each processing station once, in ingredient order. If two ingredients need station A
  // and one needs station B, the list is A, B: the first two labels show them and the remaining
  // labels are hidden. Stations beyond the number of labels are not shown.
  processedStationList.clear();
  for (const auto& entry : dish->ingredients)
    if (auto* processed = dynamic_cast<ProcessedIngredientData*>(entry.get()))
      if (ProcessedStationDataSO* station = processed->processedStationData.get();
          station && std::find(processedStationList.begin(), processedStationList.end(), station) == processedStationList.end())
        processedStationList.push_back(station);
  for (size_t i = 0; i < processedStationHoldButtonList.size(); ++i) {
    StationHoldButton* label = Get(processedStationHoldButtonList[i], *this);
    if (!label) continue;
    const bool used = i < processedStationList.size();
    label->gameObject().SetActive(used);
    if (!used) continue;
    label->SetStation(processedStationList[i]);
    label->SetKitchenTint(ok, missing);
  }
  SetText(Get(currentLevelText, *this), Level(dish->level));
  SetText(Get(menuNameText, *this), dish->menuName.ToString());
  SetText(Get(priceText, *this), std::to_string(dish->GetCurrentPrice()));
  SetText(Get(durationText, *this), CookingTimeText(*dish));
  SetIngredient();
  SetUpgradePanel(dish);
}

// Slots past the end of the ingredient list are hidden, so a dish of three ingredients in five
// slots leaves two hidden. With no dish every slot is hidden.
void DescriptionInManageMenu::SetIngredient() {
  MenuData* dish = currentData;
  for (size_t i = 0; i < ingredientImageList.size(); ++i) {
    IngredientImage* slot = Get(ingredientImageList[i], *this);
    if (!slot) continue;
    BaseIngredientData* ingredient = dish && i < dish->ingredients.size() ? dish->ingredients[i].get() : nullptr;
    slot->gameObject().SetActive(ingredient != nullptr);
    if (!ingredient) continue;
    bool available = ingredient->IsAvailable(1);
    // A processed ingredient also needs its station in the kitchen, so it can be marked missing
    // although IsAvailable said yes.
    if (auto* processed = dynamic_cast<ProcessedIngredientData*>(ingredient))
      available = available && StationHoldButton::IsInKitchen(processed->processedStationData.get());
    slot->SetMissing(!available);
    slot->SetIngredientImage(ingredient, available ? ingredientAvailableColor : ingredientNotAvailableColor);
  }
}

// Asks with the dish's current level, as SetUpgradePanel does, so the answer fits the stored gem
// only while the page was built for that level.
bool DescriptionInManageMenu::NeedsGem() const {
  const MenuCollection* catalogue = Catalogue();
  return currentData && catalogue && catalogue->IsUseIngredientToUpgrade(currentData->level) && usedIngredientData &&
         usedIngredientAmount > 0;
}

// Money is asked first, and the gem only when this upgrade costs one. Without an inventory nothing
// can be afforded.
bool DescriptionInManageMenu::CanAffordUpgrade() {
  InventoryManager* inventory = InventoryManager::Instance;
  if (!inventory || !inventory->CanUseMoney(upgradePrice, false)) return false;
  return !NeedsGem() || inventory->CheckAvailable(usedIngredientData, usedIngredientAmount);
}

void DescriptionInManageMenu::SetUpgradePanel(MenuData* dish) {
  if (!dish) return;
  const MenuCollection* catalogue = Catalogue();
  const bool canUpgrade = dish->IsCanUpgrade();
  if (canUpgrade) {
    // A dish at level 3 reads "Lv3 => Lv4".
    SetText(Get(upgradeLevelText, *this), Level(dish->level) + " => " + Level(dish->level + 1));
    SetText(Get(upgradeMenuPriceText, *this),
            std::to_string(dish->GetCurrentPrice()) + " => " + std::to_string(dish->GetNextLevelPrice()));
    upgradePrice = dish->GetUpgradePrice();
    SetText(Get(upgradePriceText, *this), std::to_string(upgradePrice));
    // Comes after upgradePrice is stored, because the colour is worked out from that field.
    SetUpgradePriceTextColor();
    // The gem is that of the level the upgrade reaches.
    const bool gemLevel = catalogue && catalogue->IsUseIngredientToUpgrade(dish->level);
    // At level 4 the check above asks with 4, while the gem and its amount are asked with 5.
    // gemLevel already includes the test for a catalogue, so the pointer is not null in these
    // calls.
    usedIngredientData = gemLevel ? catalogue->GetUsedIngredientData(dish->level + 1) : nullptr;
    usedIngredientAmount = gemLevel ? catalogue->GetUsedIngredientAmount(dish->level + 1) : 0;
    if (gemLevel) {
      if (zeve::Image* gem = Get(usedIngredient, *this))
        gem->SetSprite(usedIngredientData ? usedIngredientData->ingredientSprite : nullptr);
      SetText(Get(usedIngredientAmountText, *this), std::to_string(usedIngredientAmount));
      SetUsedIngredientTextColor();
    }
    SetShown(Get(usedIngredientPanel, *this), gemLevel);
    // Always recomputed: a button left as the last dish had it could sell an upgrade for free.
    SetUpgradeButton();
  } else {
    // At the highest level the cost is cleared, so nothing of the previous dish stays on offer and
    // the money and stock listeners return early.
    upgradePrice = 0;
    usedIngredientData = nullptr;
    usedIngredientAmount = 0;
  }
  SetShown(Get(notMaxLevelPage, *this), canUpgrade);
  SetShown(Get(maxLevelPage, *this), !canUpgrade);
  // Needed after an upgrade, when ClickUpgrade calls this method without going through
  // SetDataToDisplay.
  SetText(Get(currentLevelText, *this), Level(dish->level));
}

void DescriptionInManageMenu::SetUpgradeButton() {
  if (CustomButton* b = Get(upgradeButton, *this))
    b->SetInteractable(currentData && currentData->IsCanUpgrade() && CanAffordUpgrade());
}

void DescriptionInManageMenu::SetUpgradePriceTextColor() {
  if (upgradePrice == 0) return;
  InventoryManager* inventory = InventoryManager::Instance;
  const bool enough = inventory && inventory->CanUseMoney(upgradePrice, false);
  if (zeve::Text* t = Get(upgradePriceText, *this)) t->SetColor(enough ? priceTextColor : notEnoughPriceTextColor);
}

void DescriptionInManageMenu::SetUsedIngredientTextColor() {
  if (!usedIngredientData || usedIngredientAmount == 0) return;
  InventoryManager* inventory = InventoryManager::Instance;
  const bool enough = inventory && inventory->CheckAvailable(usedIngredientData, usedIngredientAmount);
  if (zeve::Text* t = Get(usedIngredientAmountText, *this))
    t->SetColor(enough ? usedIngredientTextColor : notEnoughPriceTextColor);
}

// Answers a money change. The button is renewed along with the colour, and through
// CanAffordUpgrade that tests the gem again as well.
void DescriptionInManageMenu::CheckUpgradePriceTextColor() {
  if (!currentData || !currentData->IsCanUpgrade() || upgradePrice == 0) return;
  SetUpgradePriceTextColor();
  SetUpgradeButton();
}

// Answers a stock change, which matters only when the upgrade on offer costs a gem.
void DescriptionInManageMenu::CheckUsedIngredientTextColor() {
  if (!currentData || !currentData->IsCanUpgrade() || !usedIngredientData || usedIngredientAmount == 0) return;
  SetUsedIngredientTextColor();
  SetUpgradeButton();
}

// Returns true only when the level was raised.
bool DescriptionInManageMenu::ClickUpgrade() {
  MenuData* dish = currentData;
  InventoryManager* inventory = InventoryManager::Instance;
  if (!dish || !inventory || !dish->IsCanUpgrade()) return false;
  // The button may be stale by a frame (a bill paid meanwhile): the purse is asked again.
  if (!CanAffordUpgrade()) {
    zeve::Log::Warning("[DescriptionInManageMenu]Upgrade of " + dish->name() + " refused: not enough money or gems");
    SetUpgradeButton();
    return false;
  }
  // The gem cost is copied before anything is paid, so whatever the payment sets off cannot change
  // which gem is taken or how many.
  const bool gem = NeedsGem();
  IngredientData* gemData = usedIngredientData;
  const int gemAmount = usedIngredientAmount;
  // Money goes first: if it is refused, no gem has been taken and the level is unchanged.
  if (!inventory->UseMoney(upgradePrice)) return false;
  // A negative change removes stock; a cost of 2 is passed as -2.
  if (gem) inventory->ChangeIngredientData(gemData, -gemAmount);
  dish->UpgradeMenu();
  // Rebuilds the page for the new level, so the next press pays the next level's cost.
  SetUpgradePanel(dish);
  // SetUpgradePanel does not write this text, so the selling price is renewed here.
  SetText(Get(priceText, *this), std::to_string(dish->GetCurrentPrice()));
  return true;
}
