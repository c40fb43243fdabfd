/*
 * Paints one station row from its data asset and sells the station, then its levels, through the
 * row's buy button. Setup binds the data and the owning UIStation; UpdateItem then redraws the
 * texts, pictures and button state, while UpdatePriceColorText fades the price colour separately.
 * A click charges the inventory, changes the station, and repaints either this row or the app's
 * list. The phone's tutorial flag decides whether notifications are checked and which upgrade may
 * be bought.
 */
#include "Scripts/UI/Phone/UapgradeStationUI/UIStationSlot.h"

#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Scripts/Building/CookingStation/UIStation.h"
#include "Scripts/Inventory/InventoryManager.h"
#include "Scripts/Tessarets/Achievement/AchievementManager.h"
#include "Scripts/Tessarets/Station/CookingStationDataSO.h"
#include "Scripts/UI/CustomUI/CustomButton.h"
#include "Scripts/UI/Phone/Tutorial/UITutorial.h"
#include "Scripts/UI/Phone/UIPhone.h"

namespace UI {
ZEVE_REGISTER_COMPONENT(UIStationSlot);

namespace {
// Tests for an unassigned reference before resolving it, so a row with a part left out yields null
// and the callers skip that part.
template <class T>
T* Get(zeve::SceneRef<T>& ref, const zeve::Component& owner) {
  return ref.empty() ? nullptr : ref.Get(owner);
}
void Show(zeve::GameObject* go, bool shown) {
  if (go) go->SetActive(shown);
}
bool IsTutorial() {
  const UITutorial* tutorial = UIPhone::Instance ? UIPhone::Instance->tutorialUI() : nullptr;
  return tutorial && tutorial->IsTutorial;
}
// A missing inventory counts as unable to pay. Colouring passes false where OnClick passes true,
// because merely showing a price must not warn the player.
bool CanPay(int price) {
  InventoryManager* inventory = InventoryManager::Instance;
  return inventory && inventory->CanUseMoney(price, false);
}
}  // namespace

CustomButton* UIStationSlot::Button() { return Get(button, *this); }

// The owner must be stored first, since the redraw reaches the app through it. SetupTutorial draws
// with true, which skips notifications and leaves an upgrade button usable; the second pass with
// false adds the notifications or, during the tutorial, applies its limit on upgrades.
void UIStationSlot::Setup(BaseStationInCookingZone* baseStationData, UIStation* owner) {
  uiStation_ = owner;
  SetupTutorial(baseStationData);
  UpdateItem(false);
}

void UIStationSlot::SetupTutorial(BaseStationInCookingZone* baseStationData) {
  baseStationInCookingZone_ = baseStationData;
  BindBuyButton();
  if (const BaseStationInCookingZone* station = baseStationData) {
    // Damaged data still shows a row: what is missing is said once, here.
    if (!station->furnitureBaseSo)
      zeve::Log::Error("[UIStationSlot]" + station->name() + " has no counter kind; its row shows no counter");
    if (static_cast<int>(station->upgradeProperties.size()) < station->maxLevel)
      zeve::Log::Error("[UIStationSlot]" + station->name() + " has " + std::to_string(station->upgradeProperties.size()) +
                       " levels of upgrade data for its " + std::to_string(station->maxLevel) +
                       " levels; the last one stands in for the rest");
  }
  UpdateItem(true);
  // Has to follow UpdateItem, which sets the sprite whose width and height size the rectangle
  // here; any earlier, the size would come from the previous picture.
  if (zeve::Image* image = Get(buildingImage, *this)) {
    if (const zeve::Sprite* picture = image->sprite())
      if (zeve::RectTransform* rt = zeve::RectTransform::Of(image->gameObject()))
        rt->SetSizeDelta({picture->width(), picture->height()});
    image->gameObject().transform().localScale = {buildingImageScale, buildingImageScale, 1};
  }
  gameObject().SetActive(true);
}

void UIStationSlot::BindBuyButton() {
  // SetupTutorial may run again on the same row, and a second subscription would make one click
  // buy twice.
  if (bound_) return;
  bound_ = true;
  if (CustomButton* buy = Get(unlockButton, *this)) buy->onClick.Add([this] { OnClick(); });
  if (CustomButton* row = Button()) row->onPointerEnter.Add([this] { HoldNewNotification(); });
}

// Leaves the row untouched when no station is bound. True draws it without the notification checks
// and without the tutorial's limit on upgrades.
void UIStationSlot::UpdateItem(bool isSetupFromTutorial) {
  BaseStationInCookingZone* station = GetBaseStation();
  if (!station) return;
  const bool unlocked = station->isUnlock;
  if (zeve::Image* image = Get(buildingImage, *this)) {
    image->SetSprite(station->GetImageFormFurniture(false));
    image->SetColor(unlocked ? unlockColor : lockColor);
  }
  if (zeve::Image* background = Get(buildingBackgroundImage, *this))
    background->SetSprite(dynamic_cast<CookingStationDataSO*>(station) ? cookingSprite : processedSprite);
  if (zeve::Image* icon = Get(stationIconImage, *this)) icon->SetSprite(station->stationUISprite);
  if (zeve::Text* name = Get(stationNameText, *this)) name->SetText(station->furnitureName.ToString());
  Show(Get(levelGroup, *this), unlocked);
  if (zeve::Text* level = Get(levelText, *this)) level->SetText(std::to_string(station->level));
  // Level 2 of 5 fills 0.4 of the bar. A maxLevel of 0 or less shows a full bar instead of
  // dividing by zero.
  if (zeve::Image* bar = Get(currentLevelImage, *this))
    bar->SetFillAmount(station->maxLevel > 0 ? static_cast<float>(station->level) / static_cast<float>(station->maxLevel) : 1.f);
  const bool tutorial = IsTutorial();
  if (!isSetupFromTutorial && !tutorial) {
    CheckNotification();
    if (UIStation* app = App()) app->CheckUpgradeNotification();
  }
  const bool atMax = unlocked && station->IsMaxLevel();
  CustomButton* buy = Get(unlockButton, *this);
  // A locked or maxed row keeps this state. Only the upgrade branch below sets it again, so the
  // tutorial's limit does not reach the unlock button.
  if (buy) buy->SetInteractable(!atMax);
  Show(Get(costPriceGroup, *this), !atMax);
  zeve::Text* label = Get(unlockButtonText, *this);
  zeve::Text* price = Get(upgradeCostText, *this);
  if (!unlocked) {
    if (label) label->SetText(unlockString.ToString());
    if (price) price->SetText(std::to_string(station->priceUnlock));
  } else if (atMax) {
    if (label) label->SetText(maxString.ToString());
  } else {
    if (label) label->SetText(upgradeString.ToString());
    if (price) price->SetText(std::to_string(station->GetUpgradePrice()));
    bool usable = isSetupFromTutorial || !tutorial;
    if (!usable) {
      // The tutorial's one upgrade: its cooking station, once the processing station is bought, from level 1.
      UIStation* app = App();
      const BaseStationInCookingZone* cooking = app ? app->cookingStationDataSOForTutorial.get() : nullptr;
      const BaseStationInCookingZone* processed = app ? app->processedStationDataSOForTutorial.get() : nullptr;
      usable = processed && processed->isUnlock && station == cooking && station->level <= 1;
    }
    if (buy) buy->SetInteractable(usable);
  }
}

// A row without a station reads as affordable. A maxed station takes notEnoughColor before any
// upgrade price is asked for.
zeve::Color UIStationSlot::PriceColor() const {
  const BaseStationInCookingZone* station = GetBaseStation();
  if (!station) return enoughColor;
  bool short_;
  if (station->isUnlock)
    short_ = station->IsMaxLevel() || !CanPay(station->GetUpgradePrice());
  else
    short_ = !CanPay(station->priceUnlock);
  return short_ ? notEnoughColor : enoughColor;
}

void UIStationSlot::UpdatePriceColorText() {
  if (!GetBaseStation()) return;
  zeve::Text* price = Get(upgradeCostText, *this);
  if (!price) return;
  // Two fades at once would both write the colour, so the old one stops and the new one starts
  // from whatever colour the text has by then.
  fade_.Kill();
  const zeve::Color to = PriceColor();
  // The text can be destroyed before the fade ends, so the callbacks hold a Ref and test it on
  // each use.
  zeve::Ref<zeve::Text> text(price);
  fade_ = zeve::Tween::To([text] { return text ? text->color : zeve::Color{}; },
                          [text](zeve::Color c) {
                            if (text) text->SetColor(c);
                          },
                          to, fadeTextColorDuration, this);
}

void UIStationSlot::CheckNotification() {
  const BaseStationInCookingZone* station = GetBaseStation();
  Show(Get(newImageObject, *this), station && station->isNewCanUnlock);
}

void UIStationSlot::CheckNotificationTutorial() { Show(Get(newImageObject, *this), false); }

// A station already seen returns early, so hovering again touches neither the station nor the app.
void UIStationSlot::HoldNewNotification() {
  BaseStationInCookingZone* station = GetBaseStation();
  if (!station || !station->isNewCanUnlock) return;
  station->SetIsNewCanUnlock();
  Show(Get(newImageObject, *this), false);
  if (UIStation* app = App()) app->CheckUpgradeNotification();
}

// The order matters: money is checked, then taken, the tutorial is told while the station is still
// in its old state, and only then does the unlock or upgrade happen. Redraws come last so that
// they read the new level. A refused purchase skips all of this but still reaches the shared
// refresh at the end.
void UIStationSlot::OnClick() {
  BaseStationInCookingZone* station = GetBaseStation();
  if (!station) return;
  UIStation* app = App();
  InventoryManager* inventory = InventoryManager::Instance;
  if (station->isUnlock) {
    // At the maximum there is nothing to buy: nothing is charged.
    const int price = station->GetUpgradePrice();
    if (!station->IsMaxLevel() && inventory && inventory->CanUseMoney(price, true)) {
      inventory->UseMoney(price);
      if (app) app->CheckUpgradeForTutorial(station);
      station->UpgradeLevel();
      if (app) app->OpenCookingStationButtonInList();
      UpdateItem(false);
      if (app) app->CheckBuildingNotification();
    }
  } else if (inventory && inventory->CanUseMoney(station->priceUnlock, true)) {
    inventory->UseMoney(station->priceUnlock);
    if (app) app->CheckUnlockForTutorial(station);
    station->Unlock();
    if (app) app->OpenCookingStationButtonInList();
    const BaseStationInCookingZone* processed = app ? app->processedStationDataSOForTutorial.get() : nullptr;
    // In the tutorial the cooking station's upgrade button depends on the processing station being
    // unlocked. Buying one row can therefore change another, so the app's list is updated instead
    // of this row alone.
    if (app && IsTutorial() && processed && processed->isUnlock) {
      app->UpdateCookingStationButtonList();
    } else {
      UpdateItem(false);
      if (app) app->CheckBuildingNotification();
    }
  }
  // Spending changes what the other rows can afford, so the app recolours all prices and not just
  // this one.
  if (app) app->UpdateAllPriceColorText();
  // Raises the row's own click too, so what the app attached to choosing a row also runs when its
  // buy button is pressed.
  if (CustomButton* row = Button()) row->onClick.Invoke();
  if (AchievementManager* achievements = AchievementManager::Instance) {
    achievements->updateAchievement.Invoke(AchievementManager::AchievementType::Upgrade, {});
    achievements->updateAchievement.Invoke(AchievementManager::AchievementType::Unlock, {});
  }
}

}  // namespace UI
