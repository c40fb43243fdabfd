/*
 * Runs the phone app that moves the café between places and reorders the day's periods. OpenUI
 * wires the controls once through Bind, then starts on the location page, where the button of the
 * current place clicks itself so its details are on show. A click on a place hands its data to
 * SelectLocationMainButton, which fills the description panel and keeps the place for
 * ClickMoveToButton to pay for and apply. On the time page the slots hold a draft that reaches
 * BackgroundManager only through ClickConfirm. Customer looks load while the panel is in use and
 * are released by CloseUI or when the panel is destroyed.
 */
#include "Scripts/UI/Phone/TimeAndLocation/TimeAndLocationUI.h"

#include <algorithm>

#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/Log.h"
#include "Engine/UI/UITemplate.h"
#include "Scripts/Background/BackgroundManager.h"
#include "Scripts/Character/Customer/CharacterDataSO.h"
#include "Scripts/Character/Customer/CustomerSetSO.h"
#include "Scripts/DailyTotalSummary/DailyTotalSummaryManager.h"
#include "Scripts/DailyTotalSummary/TimeCircleManager.h"
#include "Scripts/Inventory/InventoryManager.h"
#include "Scripts/Location/LocationManager.h"
#include "Scripts/Quest/QuestManager.h"
#include "Scripts/Save/SaveSystem.h"
#include "Scripts/Tessarets/Location/LocationDataSO.h"
#include "Scripts/UI/CustomUI/CustomButton.h"
#include "Scripts/UI/Phone/ConfirmWindowUI.h"
#include "Scripts/UI/Phone/HeaderUI/DayCircleUI.h"
#include "Scripts/UI/Phone/PhonePanelPlacement.h"
#include "Scripts/UI/Phone/UIPhone.h"

ZEVE_REGISTER_COMPONENT(CustomerRatioInLocation);
ZEVE_REGISTER_COMPONENT(SelectLocationButton);
ZEVE_REGISTER_COMPONENT(TimeAndLocationDescription);
ZEVE_REGISTER_COMPONENT(SelectLocationMainButton);
ZEVE_REGISTER_COMPONENT(TimePeriodSlot);
ZEVE_REGISTER_COMPONENT(TimePeriodButton);
ZEVE_REGISTER_COMPONENT(ManageTimeMainButton);
ZEVE_REGISTER_COMPONENT(TimeAndLocationUI);

namespace {
// Pass as owner the component that holds the ref, not the caller: a button reading its main's
// field uses GetOn(main->confirmButton, *main). An empty ref gives null, which SetShown,
// SetButtonOn and SetPicture accept, so a control left unassigned is simply skipped.
template <class T>
T* GetOn(zeve::SceneRef<T>& ref, const zeve::Component& owner) {
  return ref.empty() ? nullptr : ref.Get(owner);
}

void SetShown(zeve::GameObject* go, bool shown) {
  if (go) go->SetActive(shown);
}

void SetButtonOn(CustomButton* button, bool enabled) {
  if (button) button->SetInteractable(enabled);
}

// Entry `season` of a backdrop list, or null.
const BackgroundSprite* Entry(const std::vector<BackgroundSprite>& list, Season season) {
  // A place with fewer backdrops than seasons gives null instead of a read past the end; the
  // callers then pass a null sprite on to the image.
  const size_t i = static_cast<size_t>(season);
  return i < list.size() ? &list[i] : nullptr;
}

void SetPicture(zeve::SceneRef<zeve::Image>& ref, const zeve::Component& owner, const zeve::Sprite* sprite) {
  if (zeve::Image* image = GetOn(ref, owner)) image->SetSprite(sprite);
}

// Without an inventory this counts as 0, so the move button stays off for any price above 0.
int Money() {
  const InventoryManager* inventory = InventoryManager::Instance;
  const InventorySO* so = inventory ? inventory->inventorySO.get() : nullptr;
  return so ? so->money : 0;
}
}  // namespace

// ---- customer rows ----

void CustomerRatioInLocation::SetCustomerRatio(CharacterDataSO* characterDataSo) {
  // Kept even when the look is not loaded yet: the load callback in SetLocationData compares this
  // field with the customer it loaded before it fills the row a second time.
  characterData = characterDataSo;
  if (zeve::Text* label = GetOn(text, *this))
    label->SetText(characterDataSo ? characterDataSo->customerName.ToString() : std::string());
  const zeve::SpriteLibrary* library = characterDataSo ? characterDataSo->spriteSetAsset() : nullptr;
  // The front-facing still where a look has one, else its usual still.
  const zeve::Sprite* still = nullptr;
  if (library) still = library->GetCategory("Idle-Front") ? library->GetSprite("Idle-Front", "0") : library->GetSprite("Idle", "0");
  if (zeve::Image* picture = GetOn(image, *this)) {
    picture->SetSprite(still);
    picture->SetEnabled(still != nullptr);  // no blank square while the look loads
  }
}

// ---- place buttons ----

void SelectLocationButton::SetButton() {
  const LocationDataSO* location = locationData.get();
  // The button shows the place by day in summer, whatever the season in play; the panel uses other
  // fixed pairs, dusk in fall and night in winter.
  const BackgroundSprite* day = location ? Entry(location->dayBackgrounds, Season::Summer) : nullptr;
  SetPicture(frontLocationImage, *this, day ? day->frontSprite : nullptr);
  SetPicture(rearLocationImage, *this, day ? day->rearSprite : nullptr);
}

void SelectLocationButton::SetNowHereLocation() {
  SetShown(GetOn(hereMark, *this), true);
  // Must be set before the click below, which reads it: with isHere still false the current place
  // would show a price and could offer a move to itself.
  isHere = true;
  ClickLocationButton();
  SetButton();
}

// Leaves the panel alone, so buttons handled after the current place's button do not disturb the
// details it has just opened.
void SelectLocationButton::SetNotHereLocation() {
  SetShown(GetOn(hereMark, *this), false);
  isHere = false;
  SetButton();
}

// Serves both the player's press and the automatic one from SetNowHereLocation. OpenDescription
// stores the place that ClickMoveToButton reads later, so the panel and the move always concern
// the same place. A button with no place data still opens the panel, with an empty name and no
// customers, but offers no move.
void SelectLocationButton::ClickLocationButton() {
  SelectLocationMainButton* main = GetOn(selectLocationMainButton, *this);
  if (!main) return;
  LocationDataSO* location = locationData.get();
  if (location) zeve::Log::Info("[TimeAndLocationUI]Place shown: " + location->name());
  main->OpenDescription(location);
  // ResetButton turns every place button on, so this one is switched off after it; in the other
  // order the chosen place would stay pressable.
  main->ResetButton();
  SetButtonOn(GetOn(customButton, *this), false);
  CustomButton* move = GetOn(main->confirmButton, *main);
  zeve::GameObject* moveTab = GetOn(main->moveToTab, *main);
  if (isHere || !location) {
    SetShown(moveTab, false);
    SetButtonOn(move, false);
    return;
  }
  if (zeve::Text* price = GetOn(main->moveToPriceText, *main)) price->SetText(std::to_string(location->moveToPrice));
  SetShown(moveTab, true);
  // Having exactly the price is enough: with 500 in hand a price of 500 enables the button and 501
  // does not. This is worked out only at the click, so ClickMoveToButton checks the money again.
  SetButtonOn(move, Money() >= location->moveToPrice);
}

// ---- detail panel ----

void TimeAndLocationDescription::ReleaseLooks() {
  // The same `this` that was given to LoadAssetReference is passed here as the requester. Clearing
  // the list afterwards makes a second call harmless, as when CloseUI is followed by OnDestroy.
  for (CharacterDataSO* look : loaded_) look->UnloadAssetReference(this, nullptr);
  loaded_.clear();
}

// Refills the whole panel for one place; null empties the texts, pictures and rows. Rows are
// reused from place to place: with 3 rows made and 5 customers, 2 more are created, and a later
// place with 2 customers hides the last 3.
void TimeAndLocationDescription::SetLocationData(LocationDataSO* location) {
  UI::PlacePanelInPhoneLayout(*this, panelRect, background, originalPanelPosition, leftUIPanels,
                              originalLeftUIPanelPosition);
  const BackgroundSprite* dusk = location ? Entry(location->duskBackgrounds, Season::Fall) : nullptr;
  const BackgroundSprite* night = location ? Entry(location->nightBackgrounds, Season::Winter) : nullptr;
  const zeve::Sprite* pictures[4] = {dusk ? dusk->frontSprite : nullptr, dusk ? dusk->rearSprite : nullptr,
                                     night ? night->frontSprite : nullptr, night ? night->rearSprite : nullptr};
  for (size_t i = 0; i < locationImage.size() && i < 4; ++i) SetPicture(locationImage[i], *this, pictures[i]);
  if (zeve::Text* name = GetOn(locationName, *this)) name->SetText(location ? location->locationTerm.ToString() : std::string());

  // The customers who come here, one row each, in the place's list order.
  std::vector<CharacterDataSO*> customers;
  // A customer listed more than once gets a single row at the first position: A, B, A gives rows A
  // and B. Rates without customer data are left out.
  if (const CustomerSetSO* set = location ? location->customerSetSO.get() : nullptr)
    for (const CustomerRate& rate : set->customerList)
      if (CharacterDataSO* c = rate.characterData.get(); c && std::find(customers.begin(), customers.end(), c) == customers.end())
        customers.push_back(c);
  zeve::GameObject* parent = GetOn(ratioContainer, *this);
  while (ratioList.size() < customers.size() && parent && !ratioTemplate.empty()) {
    zeve::GameObject* copy = zeve::UITemplate::Instantiate(ratioTemplate, parent);
    CustomerRatioInLocation* row = copy ? copy->GetComponent<CustomerRatioInLocation>() : nullptr;
    if (!row) {
      zeve::Log::Error("[TimeAndLocationDescription]The customer row template " + ratioTemplate + " gives no row");
      // Leaving the loop is essential: ratioList did not grow, so the loop condition would stay
      // true and the same template would be tried for ever.
      break;
    }
    ratioList.push_back(row);
  }
  for (size_t i = 0; i < ratioList.size(); ++i) {
    CustomerRatioInLocation* row = ratioList[i].get();
    if (!row) continue;
    if (i >= customers.size()) {
      row->gameObject().SetActive(false);
      continue;
    }
    CharacterDataSO* look = customers[i];
    row->SetCustomerRatio(look);
    row->gameObject().SetActive(true);
    // A look that already reports itself available was drawn by the call above, so it is neither
    // requested nor added to loaded_, and ReleaseLooks will not unload it on this panel's behalf.
    if (look->CheckAssetReference()) continue;
    // Noted before the load finishes, so closing the app also releases a look that is still on its
    // way. The search keeps each look in the list once, however often its place is shown.
    if (std::find(loaded_.begin(), loaded_.end(), look) == loaded_.end()) loaded_.push_back(look);
    zeve::Ref<CustomerRatioInLocation> rowRef = row;
    look->LoadAssetReference(this, [rowRef, look](bool success) {
      CustomerRatioInLocation* r = rowRef.get();
      // The row may have moved on while the load ran. If row 0 asked for A and the player then
      // chose a place where row 0 shows B, the late result for A finds characterData equal to B
      // and is dropped. The null check covers a row that no longer exists.
      if (success && r && r->characterData == look) r->SetCustomerRatio(look);
    });
  }
}

// ---- location tab ----

void SelectLocationMainButton::OpenSelectLocationTab() {
  SetButtonOn(GetOn(customButton, *this), false);
  SetButtonOn(GetOn(confirmButton, *this), false);
  if (TimeAndLocationDescription* panel = GetOn(timeAndLocationDescription, *this)) panel->gameObject().SetActive(false);
  SetShown(GetOn(moveToTab, *this), false);
  const LocationManager* locations = LocationManager::Instance;
  const LocationDataSO* current = locations ? locations->currentLocation.get() : nullptr;
  for (auto& ref : selectLocationButtonList)
    if (SelectLocationButton* button = GetOn(ref, *this)) {
      if (current && button->locationData.get() == current)
        button->SetNowHereLocation();
      else
        button->SetNotHereLocation();
    }
  SetShown(GetOn(tab, *this), true);
}

void SelectLocationMainButton::OpenDescription(LocationDataSO* location) {
  locationData = location;
  if (TimeAndLocationDescription* panel = GetOn(timeAndLocationDescription, *this)) {
    panel->SetLocationData(location);
    panel->gameObject().SetActive(true);
  }
}

void SelectLocationMainButton::ResetButton() {
  for (auto& ref : selectLocationButtonList)
    if (SelectLocationButton* button = GetOn(ref, *this)) SetButtonOn(GetOn(button->customButton, *button), true);
}

// Checks everything before changing anything: place and managers, not already there, enough money,
// café closed. Money is taken only after that, and the place changes only if the payment succeeds.
void SelectLocationMainButton::ClickMoveToButton() {
  LocationDataSO* place = locationData;
  LocationManager* locations = LocationManager::Instance;
  InventoryManager* inventory = InventoryManager::Instance;
  if (!place || !locations || !inventory) return;
  // A press that reaches the current place (a double click after the move) pays nothing.
  if (locations->currentLocation.get() == place) return;
  if (!inventory->CanUseMoney(place->moveToPrice, true)) return;
  const TimeCircleManager* circle = TimeCircleManager::Instance;
  // No payment has been made at this point, so the player loses nothing by being asked to close
  // first. Closing does not resume the move; it takes another press. Without a TimeCircleManager
  // the café counts as closed.
  if (circle && !circle->isRealClose) {
    if (TimeAndLocationUI* app = GetOn(timeAndLocationUI, *this)) app->OpenConfirmWindowToCloseRestaurant();
    return;
  }
  if (!inventory->UseMoney(place->moveToPrice)) return;
  zeve::Log::Info("[TimeAndLocationUI]Moving to " + place->name() + " for " + std::to_string(place->moveToPrice));
  if (QuestManager* quests = QuestManager::Instance) quests->CheckQuest(QuestType::Relocate, 1);
  // Has to come before OpenSelectLocationTab, which reads currentLocation to decide which button
  // gets the here mark.
  locations->SetCurrentLocation(place);
  OpenSelectLocationTab();
  SetButtonOn(GetOn(confirmButton, *this), false);
  SetShown(GetOn(moveToTab, *this), false);
}

// ---- time tab ----

void TimePeriodSlot::SetButton(TimePeriod time) {
  timePeriod = time;
  // The period's numeric value picks the picture, so backgroundSpriteList must follow the order of
  // TimePeriod. A value beyond the list passes null to the image.
  const size_t i = static_cast<size_t>(time);
  SetPicture(image, *this, i < backgroundSpriteList.size() ? backgroundSpriteList[i] : nullptr);
}

void TimePeriodSlot::EnableButton() { SetButtonOn(GetOn(customButton, *this), true); }
void TimePeriodSlot::DisableButton() { SetButtonOn(GetOn(customButton, *this), false); }

void TimePeriodButton::ClickSelectTimePeriod() {
  if (ManageTimeMainButton* main = GetOn(manageTimeMain, *this)) main->SetTimePeriodToTimeSlot(timePeriod);
}

// Reloads the slots from the order in use, which discards choices that were never confirmed.
void ManageTimeMainButton::OpenManageTimeTab() {
  SetButtonOn(GetOn(customButton, *this), false);
  SetShown(GetOn(selectTimeTab, *this), false);
  const BackgroundManager* backdrop = BackgroundManager::Instance;
  for (size_t k = 0; k < timePeriodSlotList.size(); ++k)
    if (TimePeriodSlot* slot = GetOn(timePeriodSlotList[k], *this)) {
      slot->EnableButton();
      if (backdrop && k < backdrop->timePeriodList.size()) slot->SetButton(backdrop->timePeriodList[k]);
    }
  SetShown(GetOn(tab, *this), true);
}

// Remembers which position is being changed, since the period buttons report only a period. The
// slot being edited is switched off and the rest stay on: index 2 disables slot 2 and leaves 0, 1
// and 3 pressable, so the player can switch slots without choosing.
void ManageTimeMainButton::OpenSelectTimeTab(int index) {
  slotIndex = index;
  for (size_t k = 0; k < timePeriodSlotList.size(); ++k)
    if (TimePeriodSlot* slot = GetOn(timePeriodSlotList[k], *this)) {
      if (static_cast<int>(k) == index)
        slot->DisableButton();
      else
        slot->EnableButton();
    }
  for (auto& ref : timePeriodButtonList)
    if (TimePeriodButton* button = GetOn(ref, *this)) button->gameObject().SetActive(true);
  SetShown(GetOn(selectTimeTab, *this), true);
}

void ManageTimeMainButton::SetTimePeriodToTimeSlot(TimePeriod time) {
  // An index outside the list changes no slot, but the picker still closes.
  if (slotIndex >= 0 && static_cast<size_t>(slotIndex) < timePeriodSlotList.size())
    if (TimePeriodSlot* slot = GetOn(timePeriodSlotList[static_cast<size_t>(slotIndex)], *this)) {
      slot->SetButton(time);
      slot->EnableButton();
    }
  SetShown(GetOn(selectTimeTab, *this), false);
}

void ManageTimeMainButton::ClickConfirm() {
  BackgroundManager* backdrop = BackgroundManager::Instance;
  if (!backdrop) return;
  // Overwrites existing entries only, bounded by the shorter list, so the length of timePeriodList
  // never changes here. The day circle is redrawn after the copy so that it reads the new order.
  for (size_t k = 0; k < timePeriodSlotList.size() && k < backdrop->timePeriodList.size(); ++k)
    if (TimePeriodSlot* slot = GetOn(timePeriodSlotList[k], *this)) backdrop->timePeriodList[k] = slot->timePeriod;
  if (UIPhone* phone = UIPhone::Instance)
    if (DayCircleUI* circle = phone->dayCircleUI.get()) circle->SetTimeImage();
}

// ---- the app ----

void TimeAndLocationUI::Awake() {
  if (!panelTemplate.empty() && !zeve::UITemplate::Instantiate(panelTemplate, &gameObject()))
    zeve::Log::Error("[TimeAndLocationUI]The app's template " + panelTemplate + " is missing: it has no panel");
}

void TimeAndLocationUI::Bind() {
  // Listeners are added, not replaced, so a second pass would run each handler twice per press.
  // The flag is set even when a ref resolves to nothing, so the panel has to exist before the
  // first OpenUI; Awake creates it when a template is named.
  if (bound_) return;
  bound_ = true;
  SelectLocationMainButton* places = GetOn(selectLocationMainButton, *this);
  ManageTimeMainButton* times = GetOn(manageTimeMainButton, *this);
  // The links upwards: a template's paths only reach down.
  if (places) {
    places->timeAndLocationUI = this;
    if (TimeAndLocationDescription* panel = GetOn(places->timeAndLocationDescription, *places))
      panel->selectLocationMainButton = places;
    for (auto& ref : places->selectLocationButtonList)
      if (SelectLocationButton* button = GetOn(ref, *places)) button->selectLocationMainButton = places;
  }
  if (times) {
    times->timeAndLocationUI = this;
    for (auto& ref : times->timePeriodButtonList)
      if (TimePeriodButton* button = GetOn(ref, *times)) button->manageTimeMain = times;
  }
  // Each tab shows its own page; the other page hides and its tab can be pressed again.
  if (places)
    if (CustomButton* tabButton = GetOn(places->customButton, *places))
      tabButton->onClick.Add([places, times] {
        if (times) {
          SetShown(GetOn(times->tab, *times), false);
          SetButtonOn(GetOn(times->customButton, *times), true);
        }
        places->OpenSelectLocationTab();
      });
  if (times)
    if (CustomButton* tabButton = GetOn(times->customButton, *times))
      tabButton->onClick.Add([places, times] {
        if (places) {
          SetShown(GetOn(places->tab, *places), false);
          SetButtonOn(GetOn(places->customButton, *places), true);
        }
        times->OpenManageTimeTab();
      });
  if (places) {
    if (CustomButton* move = GetOn(places->confirmButton, *places)) move->onClick.Add([places] { places->ClickMoveToButton(); });
    for (auto& ref : places->selectLocationButtonList)
      if (SelectLocationButton* button = GetOn(ref, *places))
        if (CustomButton* b = GetOn(button->customButton, *button)) b->onClick.Add([button] { button->ClickLocationButton(); });
  }
  if (times) {
    if (CustomButton* confirm = GetOn(times->confirmButton, *times)) confirm->onClick.Add([times] { times->ClickConfirm(); });
    for (size_t k = 0; k < times->timePeriodSlotList.size(); ++k)
      if (TimePeriodSlot* slot = GetOn(times->timePeriodSlotList[k], *times))
        if (CustomButton* b = GetOn(slot->customButton, *slot))
          b->onClick.Add([times, k] { times->OpenSelectTimeTab(static_cast<int>(k)); });
    for (auto& ref : times->timePeriodButtonList)
      if (TimePeriodButton* button = GetOn(ref, *times))
        if (CustomButton* b = GetOn(button->customButton, *button)) b->onClick.Add([button] { button->ClickSelectTimePeriod(); });
  }
}

void TimeAndLocationUI::OpenUI() {
  Bind();
  // The time page may still be open from the last visit; it is put away first so the app starts on
  // the location page.
  if (ManageTimeMainButton* times = GetOn(manageTimeMainButton, *this)) {
    SetShown(GetOn(times->tab, *times), false);
    SetButtonOn(GetOn(times->customButton, *times), true);
  }
  if (SelectLocationMainButton* places = GetOn(selectLocationMainButton, *this)) places->OpenSelectLocationTab();
  OpenApp();
}

void TimeAndLocationUI::CloseUI() {
  if (Save::SaveSystem* saves = Save::SaveSystem::Instance) saves->Save(Save::SaveName::LocationManger, false);
  // Rows and their data stay; the next SetLocationData requests again any look that is no longer
  // available.
  if (SelectLocationMainButton* places = GetOn(selectLocationMainButton, *this))
    if (TimeAndLocationDescription* panel = GetOn(places->timeAndLocationDescription, *places)) panel->ReleaseLooks();
  CloseApp();
}

void TimeAndLocationUI::OpenConfirmWindowToCloseRestaurant() {
  ConfirmWindowUI* window = GetOn(confirmWindow, *this);
  if (!window)
    if (UIPhone* phone = UIPhone::Instance) window = GetOn(phone->confirmWindow, *phone);
  if (!window) {
    zeve::Log::Warning("[TimeAndLocationUI]No yes/no window: close the café before moving it");
    return;
  }
  window->SetConfirmText(confirmText.ToString());
  // The manager is looked up when the player confirms, not when the window opens, so no pointer is
  // held in between. Text and listener are set before the window is shown.
  window->AddListenerToOnClickConfirmButton([] {
    if (auto* summary = DailyTotalSummary::DailyTotalSummaryManager::Instance) summary->CloseRestaurant(true);
  });
  window->OpenWindow();
}
