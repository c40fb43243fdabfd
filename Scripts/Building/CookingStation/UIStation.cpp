/*
 * Runs the kitchen app's three tabs: station rows, placeable kitchen furniture and decorations.
 * Start creates one row per station and wires the tab buttons, while the two furniture tabs share
 * one pool of slots that FillList refills and rewires at each switch. A click on a slot passes
 * through ClickBuyFurniture to SelectFurniture, which hands the piece to BuildingSystem and fills
 * the description panel. Hovering describes another entry for a moment, and leaving brings back
 * the clicked one or hides the panel. During the tutorial the same paths list fewer entries and
 * direct the pointing arrow.
 */
#include "Scripts/Building/CookingStation/UIStation.h"

#include <algorithm>
#include <set>

#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/InsertionSort.h"
#include "Engine/Core/EngineState.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Data/AssetDatabase.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/ScrollRect.h"
#include "Scripts/Building/Data/FurnitureDataManager.h"
#include "Scripts/Building/Grid/GridSystem.h"
#include "Scripts/Building/System/BuildingSystem.h"
#include "Scripts/Building/UI/FurnitureCatalogue.h"
#include "Scripts/Building/UI/UIFurnitureSlot.h"
#include "Scripts/Tessarets/FoodData/ProcessedIngredientData.h"
#include "Scripts/Tessarets/FurnitureData/CookingCounterSO.h"
#include "Scripts/Tessarets/FurnitureData/FoodDeliverSO.h"
#include "Scripts/Tessarets/FurnitureData/PreparationCounterSO.h"
#include "Scripts/UI/CustomUI/CustomButton.h"
#include "Scripts/UI/Phone/Tutorial/PointArrowUI.h"
#include "Scripts/UI/Phone/Tutorial/UITutorial.h"
#include "Scripts/UI/Phone/UIPhone.h"
#include "Scripts/UI/Phone/UapgradeStationUI/DescriptionInCookingStation.h"
#include "Scripts/UI/Phone/UapgradeStationUI/UIStationSlot.h"

namespace UI {
ZEVE_REGISTER_COMPONENT(UIStation);

namespace {
using Tessarets::FurnitureData::FurnitureBaseSO;
using Furniture::BaseClass::FurnitureBase;
using S = PointArrowTutorial;

// An unset reference gives null without being resolved, so a scene may leave out optional parts;
// Show accepts that null.
template <class T>
T* Get(zeve::SceneRef<T>& ref, const zeve::Component& owner) {
  return ref.empty() ? nullptr : ref.Get(owner);
}

void Show(zeve::GameObject* go, bool shown) {
  if (go) go->SetActive(shown);
}

// The station of a counter kind; null for any other kind.
BaseStationInCookingZone* StationOf(const FurnitureBaseSO& asset) {
  // Null has two meanings here: the asset is no counter, or it is a counter with no station
  // assigned. Callers that must tell them apart also ask IsCounter.
  if (const auto* cooking = dynamic_cast<const Tessarets::FurnitureData::CookingCounterSO*>(&asset))
    return cooking->cookingStationDataSo.get();
  if (const auto* preparation = dynamic_cast<const Tessarets::FurnitureData::PreparationCounterSO*>(&asset))
    return preparation->processedStationData.get();
  return nullptr;
}

// Decides by type alone, which lets FillList report a counter whose StationOf is null instead of
// listing it as ordinary furniture.
bool IsCounter(const FurnitureBaseSO& asset) {
  return dynamic_cast<const Tessarets::FurnitureData::CookingCounterSO*>(&asset) ||
         dynamic_cast<const Tessarets::FurnitureData::PreparationCounterSO*>(&asset);
}

// Both sides must be present, so a station without furniture never matches a null kind.
bool IsFurnitureOf(const zeve::DataAssetRef<BaseStationInCookingZone>& station, const FurnitureBaseSO* asset) {
  return station && asset && station->furnitureBaseSo.get() == asset;
}

bool IsTutorial() {
  const UITutorial* tutorial = UIPhone::Instance ? UIPhone::Instance->tutorialUI() : nullptr;
  return tutorial && tutorial->IsTutorial;
}

UITutorial* Tutorial() { return UIPhone::Instance ? UIPhone::Instance->tutorialUI() : nullptr; }

PointArrowUI* Arrow() {
  UIPhone* phone = UIPhone::Instance;
  return phone && !phone->pointArrowUI.empty() ? phone->pointArrowUI.Get(*phone) : nullptr;
}

// Both ends are included, and the test relies on the numeric order of PointArrowTutorial:
// reordering its stages or inserting one changes which stages the tab pages treat alike.
bool StageIn(S stage, S from, S to) {
  return static_cast<int>(stage) >= static_cast<int>(from) && static_cast<int>(stage) <= static_cast<int>(to);
}

}  // namespace

Tessarets::FurnitureData::FurnitureManageSo* UIStation::Catalogue() {
  if (auto* own = furnitureManageSo.get()) return own;
  // The shipped catalogue, found once (a tab switch looks it up).
  auto* shipped = zeve::AssetDatabase::Get<Tessarets::FurnitureData::FurnitureManageSo>("FurnitureManageSo");
  // Storing the result makes later calls return at the first line. A failed lookup is not stored,
  // so the next call searches again.
  if (shipped) furnitureManageSo = shipped;
  return shipped;
}

DescriptionInCookingStation* UIStation::Description() { return Get(descriptionInCookingStation, *this); }

// ---- creation ----

void UIStation::Start() {
  BuildingAppFrame::Start();
  // The base Start runs on every call, but rows and listeners may be added only once; a second
  // pass would make one click on a tab run its handler twice.
  if (started_) return;
  started_ = true;
  CreateNewCookingStationButton();
  ListenToStations();
  BuildProcessedStationForIngredient();
  struct TabBinding {
    CustomButton* button;
    void (UIStation::*open)();
    void (UIStation::*hold)();
  };
  const TabBinding tabs[] = {{Get(upgradeButton, *this), &UIStation::OpenUpgradePage, &UIStation::HoldUpgradeButton},
                             {Get(buildingButton, *this), &UIStation::OpenBuildingPage, &UIStation::HoldBuildingButton},
                             {Get(decorationButton, *this), &UIStation::OpenDecorationPage, &UIStation::HoldDecorationButton}};
  for (const TabBinding& tab : tabs) {
    if (!tab.button) continue;
    // The member pointers are copied into locals so that the lambdas can hold them by value; `tab`
    // refers to an array that is gone once Start returns.
    auto open = tab.open;
    auto hold = tab.hold;
    tab.button->onClick.Add([this, open] { (this->*open)(); });
    tab.button->onPointerEnter.Add([this, hold] { (this->*hold)(); });
    tab.button->onPointerExit.Add([this] { ExitHoldTypeButton(); });
  }
  CheckLookButtons();
  SetIsNotification();
}

// Finds the counter with the most looks and compares it with the panel's look buttons. With 4
// buttons and a widest counter of 6 looks it logs an error, and the last 2 looks have no button.
// It changes nothing, and on a tie the first counter found is the one named.
void UIStation::CheckLookButtons() {
  DescriptionInCookingStation* panel = Description();
  const CookingStationManageSO* stations = cookingStationManageSO.get();
  if (!panel || !stations) return;
  size_t most = 0;
  std::string widest;
  for (const BaseStationInCookingZone* station : stations->GetAllStation())
    if (const FurnitureBaseSO* counter = station ? station->furnitureBaseSo.get() : nullptr;
        counter && counter->furnitureSpriteList.size() > most) {
      most = counter->furnitureSpriteList.size();
      widest = counter->name();
    }
  if (panel->colorSelectList.size() < most)
    zeve::Log::Error("[UIStation]The panel has " + std::to_string(panel->colorSelectList.size()) + " look buttons but " +
                     widest + " has " + std::to_string(most) + " looks; the last ones cannot be chosen");
}

void UIStation::OnDestroy() {
  BuildingAppFrame::OnDestroy();
  // Both subscriptions call back through a raw `this`, so they have to end with the component.
  kitchenButton_.Reset();
  tutorialPlaced_.Reset();
}

void UIStation::ListenToStations() {
  BuildingSystem* building = BuildingSystem::Instance;
  if (!building) return;
  // One event refreshes prices first and then the placed counts; SetAmountToButtons relies on that
  // order and redraws no prices itself.
  kitchenButton_ = building->updateKitchenStationButton.Subscribe([this] {
    UpdateAllPriceText();
    SetAmountToButtons();
  });
}

void UIStation::CreateNewCookingStationButton() {
  UIStationSlot* templ = Get(stationSlotTemplate, *this);
  zeve::GameObject* container = Get(upgradeContainer, *this);
  const CookingStationManageSO* stations = cookingStationManageSO.get();
  // A filled list ends the method too, so calling it again creates no duplicate rows.
  if (!templ || !container || !stations || !cookingStationList.empty()) return;
  for (BaseStationInCookingZone* station : stations->GetAllStation()) {
    if (!station) continue;
    zeve::GameObject* copy = zeve::SceneManager::Instantiate(templ->gameObject(), container);
    UIStationSlot* row = copy ? copy->GetComponent<UIStationSlot>() : nullptr;
    // All copies come from one template, so a component missing here would be missing on the next
    // copy as well; the loop stops instead of going on.
    if (!row) break;
    copy->SetName("Station " + station->name());
    cookingStationList.emplace_back(row);
    row->Setup(station, this);
    CustomButton* button = row->Button();
    // The row stays listed and set up even when it has no button to listen to.
    if (!button) continue;
    zeve::Ref<CustomButton> b(button);
    zeve::DataAssetRef<BaseStationInCookingZone> s(station);
    // A click sets the panel's lasting description, while entering uses the Hold variant for a
    // passing one. That difference is what lets CloseUpgradeDescription return to the clicked
    // station when the pointer leaves.
    button->onClick.Add([this, b, s] {
      if (DescriptionInCookingStation* panel = Description()) panel->SetUpgradeDescription(s.get());
      SetInteractable(b.get(), currentFurnitureSlotButton);
    });
    button->onPointerEnter.Add([this, s] {
      if (DescriptionInCookingStation* panel = Description()) panel->SetUpgradeDescriptionHold(s.get());
    });
    button->onPointerExit.Add([this] { CloseUpgradeDescription(); });
  }
}

// Turns each station's list of products into the list of raw ingredients behind them. Products
// made from A, B and A give A, B: a repeated base is kept once, in first-seen order. Null products
// and bases that are not IngredientData are skipped, and a station left with no base still gets an
// entry with an empty list.
void UIStation::BuildProcessedStationForIngredient() {
  processedStationForIngredient.clear();
  const ProcessedIngredientManageSO* processed = processedIngredientManageSo.get();
  if (!processed) return;
  for (const auto& [station, products] : processed->processedStationForIngredient) {
    std::vector<IngredientData*> raw;
    for (const auto& product : products) {
      const ProcessedIngredientData* made = product.get();
      auto* base = made ? dynamic_cast<IngredientData*>(made->baseIngredientData.get()) : nullptr;
      if (base && std::find(raw.begin(), raw.end(), base) == raw.end()) raw.push_back(base);
    }
    processedStationForIngredient.emplace_back(zeve::DataAssetRef<BaseStationInCookingZone>(station.get()), std::move(raw));
  }
}

// Returns a copy, and an empty list for an unknown station, so the caller cannot tell "unknown"
// from "no raw ingredients".
std::vector<IngredientData*> UIStation::GetIngredientListFromProcessedStation(const BaseStationInCookingZone* station) const {
  for (const auto& [s, raw] : processedStationForIngredient)
    if (s.get() == station) return raw;
  return {};
}

// ---- opening ----

void UIStation::OpenUI() {
  BuildingAppFrame::OpenUI();
  // Drops a subscription left from an earlier opening, so outside the tutorial no placement
  // callback stays active.
  tutorialPlaced_.Reset();
  if (IsTutorial())
    if (BuildingSystem* building = BuildingSystem::Instance)
      tutorialPlaced_ = building->updateKitchenStationForTutorial.Subscribe(
          [this](FurnitureBaseSO* kind) { UpdateKitchenStationForTutorial(kind); });
}

void UIStation::ShowFirstPage() {
  // The upgrade page comes first because it decides which rows are active; the calls after it
  // refresh rows, marks and price colours.
  OpenUpgradePage();
  UpdateCookingStationButtonList();
  SetIsNotification();
  UpdateAllPriceColorText();
  Grid::GridSystem* grid = Grid::GridSystem::Instance;
  if (grid) grid->SetKitchenGridDebug();
  const bool tutorial = IsTutorial();
  ShowToolsForTutorial(tutorial);
  // These two zone marks stay until CloseTutorialMarks removes them, so a zone added here needs
  // its counterpart there.
  if (tutorial && grid) {
    grid->SetZoneGridDebugRedTutorial(Zone::ShopZone::Farm);
    grid->SetZoneGridDebugRedTutorial(Zone::ShopZone::Diner);
  }
}

bool UIStation::MoveAtOpen() { return BuildingAppFrame::MoveAtOpen() && !IsTutorial(); }

// ShowFirstPage calls this with false as well, which brings back buttons that a tutorial opening
// had hidden. The decoration button is among them because OpenDecorationPage and its list have no
// tutorial handling.
void UIStation::ShowToolsForTutorial(bool tutorial) {
  // The tutorial keeps only the sell tool: the player may take back a wrong piece.
  for (CustomButton* button : {Get(clearFurnitureButton, *this), Get(moveFurnitureButton, *this),
                               Get(copyFurnitureButton, *this), Get(flipFurnitureButton, *this),
                               Get(decorationButton, *this)})
    if (button) button->gameObject().SetActive(!tutorial);
}

// ---- tabs ----

void UIStation::HideDescription() {
  if (DescriptionInCookingStation* panel = Description()) panel->Show(false);
}

void UIStation::OpenUpgradePage() {
  HideDescription();
  OpenCookingStationButtonInList();
  Show(Get(upgradeTab, *this), true);
  Show(Get(buildingTab, *this), false);
  SetInteractable(Get(upgradeButton, *this), currentTypeButton);
  PointArrowUI* arrow = IsTutorial() ? Arrow() : nullptr;
  if (!arrow) return;
  // Through the upgrade stage the current step belongs to this page, so the arrow simply opens. In
  // the placing stages the player is on the wrong page, and the arrow is given the
  // TypeKitchenBuilding step instead.
  if (StageIn(arrow->stage, S::UnlockingTheCoffeeMaker1, S::UpgradeTheCoffeeMaker1))
    arrow->OpenPointArrow();
  else if (StageIn(arrow->stage, S::PlacingTheCoffeeMaker1, S::PlacingAFoodDeliveryStation1))
    arrow->OpenPointArrow(S::TypeKitchenBuilding);
}

void UIStation::OpenBuildingPage() {
  // Forgets the clicked station; if it were kept, a later CloseUpgradeDescription would bring its
  // text back instead of hiding the panel.
  if (DescriptionInCookingStation* panel = Description()) panel->ResetClickBaseStationInCookingZone();
  HideDescription();
  // Passing true moves every listed counter to the look of its station's level;
  // SelectFurnitureButtonByCopy has to undo this for a copied piece.
  OpenFurnitureSlotButtonInList(true);
  Show(Get(buildingTab, *this), true);
  Show(Get(buildingTitleObject, *this), true);
  Show(Get(upgradeTab, *this), false);
  Show(Get(decorationTitleObject, *this), false);
  SetInteractable(Get(buildingButton, *this), currentTypeButton);
  PointArrowUI* arrow = IsTutorial() ? Arrow() : nullptr;
  if (!arrow) return;
  // Mirrors OpenUpgradePage: in the unlocking and upgrading stages the arrow leads back to the
  // other tab. Opening this page is itself what PlacingTheCoffeeMaker1 waits for, so that stage
  // goes on to PlacingTheCoffeeMaker2, and later placing stages reopen the arrow as it stands.
  if (StageIn(arrow->stage, S::UnlockingTheCoffeeMaker1, S::UpgradeTheCoffeeMaker1))
    arrow->OpenPointArrow(S::TypeKitchenUpgrade);
  else if (arrow->stage == S::PlacingTheCoffeeMaker1)
    arrow->OpenPointArrow(S::PlacingTheCoffeeMaker2);
  else if (StageIn(arrow->stage, S::PlacingTheCoffeeMaker2, S::PlacingAFoodDeliveryStation1))
    arrow->OpenPointArrow();
}

void UIStation::OpenDecorationPage() {
  if (DescriptionInCookingStation* panel = Description()) panel->ResetClickBaseStationInCookingZone();
  HideDescription();
  OpenDecorationSlotButtonInList();
  // Decorations reuse the building tab object and differ in title and slot contents, so both pages
  // must set both title objects or the wrong heading would remain.
  Show(Get(buildingTab, *this), true);
  Show(Get(decorationTitleObject, *this), true);
  Show(Get(upgradeTab, *this), false);
  Show(Get(buildingTitleObject, *this), false);
  SetInteractable(Get(decorationButton, *this), currentTypeButton);
}

void UIStation::HoldUpgradeButton() { HoldTypeButton(upgradeString.ToString(), Get(upgradeButton, *this), hoverOffset); }
void UIStation::HoldBuildingButton() { HoldTypeButton(buildingString.ToString(), Get(buildingButton, *this), hoverOffset); }
void UIStation::HoldDecorationButton() {
  HoldTypeButton(decorationString.ToString(), Get(decorationButton, *this), hoverOffset);
}

// ---- station rows ----

void UIStation::OpenCookingStationButtonInList() {
  if (!IsTutorial()) {
    for (auto& ref : cookingStationList)
      if (UIStationSlot* row = ref.get()) {
        BaseStationInCookingZone* station = row->GetBaseStation();
        // A row appears once its station can be unlocked, not once it is unlocked, since this is
        // also the page where unlocking happens.
        row->gameObject().SetActive(station && station->isCanUnlock);
        row->CheckNotification();
      }
    CheckUpgradeNotification();
    return;
  }
  BaseStationInCookingZone* cooking = cookingStationDataSOForTutorial.get();
  BaseStationInCookingZone* processed = processedStationDataSOForTutorial.get();
  // Until the tutorial's cooking station can be unlocked, the rows keep the active state they
  // already had.
  if (!cooking || !cooking->isCanUnlock) return;
  for (auto& ref : cookingStationList)
    if (UIStationSlot* row = ref.get()) {
      BaseStationInCookingZone* station = row->GetBaseStation();
      // The cooking station's own condition was checked above, so its row always shows here, while
      // the processed one waits for its isCanUnlock. Other rows are hidden.
      row->gameObject().SetActive(station == cooking || (station == processed && processed->isCanUnlock));
      row->CheckNotificationTutorial();
    }
}

void UIStation::UpdateCookingStationButtonList() {
  for (auto& ref : cookingStationList)
    if (UIStationSlot* row = ref.get()) row->UpdateItem(false);
}

void UIStation::CloseCookingStationButtonInList() {
  for (auto& ref : cookingStationList)
    if (UIStationSlot* row = ref.get()) row->gameObject().SetActive(false);
}

UIStationSlot* UIStation::GetStationSlot(const BaseStationInCookingZone* station) {
  // Requiring a station keeps a null argument from matching a row that has none.
  for (auto& ref : cookingStationList)
    if (UIStationSlot* row = ref.get(); row && station && row->GetBaseStation() == station) return row;
  return nullptr;
}

// ---- catalogue lists ----

void UIStation::CreateNewFurnitureSlotButton(int amount) {
  UIFurnitureSlot* templ = Get(furnitureSlotTemplate, *this);
  zeve::GameObject* container = Get(buildingContainer, *this);
  if (!templ || !container) return;
  // Stops at the first slot that cannot be created, so the pool may end up smaller than requested;
  // FillList checks its index against the real size.
  for (int i = 0; i < amount; ++i)
    if (!AddPooledSlot(furnitureSlotList, templ, container)) break;
}

void UIStation::CloseButtonInList() {
  for (auto& ref : furnitureSlotList)
    if (UIFurnitureSlot* slot = ref.get()) slot->gameObject().SetActive(false);
}

void UIStation::OpenFurnitureSlotButtonInList(bool isChangeColor) { FillList(Tab::Building, isChangeColor); }
void UIStation::OpenDecorationSlotButtonInList() { FillList(Tab::Decoration, false); }

// Works in two passes. The first copies the tab's kitchen kinds, category by category, into
// furnitureDataList; the second binds each kind that passes the checks to the next pooled slot.
// isChangeColor matters only on the building tab.
void UIStation::FillList(Tab tab, bool isChangeColor) {
  // Records, their lists and the sort buffers keep their room from one switch to the next.
  auto* catalogue = Catalogue();
  const std::vector<FurnitureCategoryBase>& groups = tab == Tab::Building ? buildingSubGroup : decorationSubGroup;
  size_t total = 0, used = 0;
  for (FurnitureCategoryBase category : groups) {
    Tessarets::FurnitureData::FurnitureData* record = catalogue ? catalogue->GetFurnitureData(category) : nullptr;
    if (!record) continue;
    // A record is added only when the reused ones run out. The reference below is taken after
    // that, because growing the vector can move its elements.
    if (used == furnitureDataList.size()) furnitureDataList.emplace_back();
    Tessarets::FurnitureData::FurnitureData& listed = furnitureDataList[used++];
    if (listed.furnitureList != record->furnitureList) listed.furnitureList = record->furnitureList;
    listed.furnitureSoList.clear();
    // Counts the whole category before the kitchen filter, so the pool may be larger than the list
    // but is never sized too small.
    total += record->furnitureSoList.size();
    moneyKinds_.clear();
    starKinds_.clear();
    for (const auto& ref : record->furnitureSoList) {
      FurnitureBaseSO* kind = ref.get();
      if (!kind || !kind->isKitchen) continue;
      (tab == Tab::Decoration && kind->IsUseStarPrice() ? starKinds_ : moneyKinds_).push_back(kind);
    }
    // Decorations are listed per category by rising price, money kinds before star kinds: money
    // prices 300 and 100 with star prices 5 and 2 come out as 100, 300, 2, 5. On the building tab
    // every kind lands in moneyKinds_ and keeps the catalogue's order.
    if (tab == Tab::Decoration) {
      zeve::InsertionSort(moneyKinds_.begin(), moneyKinds_.end(), [](auto* a, auto* b) { return a->price < b->price; });
      zeve::InsertionSort(starKinds_.begin(), starKinds_.end(), [](auto* a, auto* b) { return a->starPrice < b->starPrice; });
    }
    for (auto* kind : moneyKinds_) listed.furnitureSoList.emplace_back(kind);
    for (auto* kind : starKinds_) listed.furnitureSoList.emplace_back(kind);
  }
  // Empties records left by a tab with more categories. If the last tab used 6 and this one uses
  // 4, records 4 and 5 would otherwise still be listed below.
  for (size_t i = used; i < furnitureDataList.size(); ++i) furnitureDataList[i].furnitureSoList.clear();
  // Adds just the shortfall: 20 catalogue kinds with 15 pooled slots ask for 5 more.
  if (total > furnitureSlotList.size()) CreateNewFurnitureSlotButton(static_cast<int>(total - furnitureSlotList.size()));
  // Slots that receive no kind in this pass stay hidden. They still hold their former furniture,
  // which is why GetUIFurnitureSlot also tests activeSelf.
  CloseButtonInList();

  const bool tutorial = tab == Tab::Building && IsTutorial();
  size_t at = 0;
  for (const auto& record : furnitureDataList)
    for (const auto& ref : record.furnitureSoList) {
      FurnitureBaseSO* kind = ref.get();
      if (!kind || at >= furnitureSlotList.size()) continue;
      BaseStationInCookingZone* station = StationOf(*kind);
      if (IsCounter(*kind) && !station) {
        // insert reports success the first time only, so a kind is logged once although the list
        // is rebuilt at every tab switch.
        if (reported_.insert(kind).second)
          zeve::Log::Error("[UIStation]" + kind->name() + " is a counter without a station; it is not listed");
        continue;
      }
      // Hides counters whose station is still locked. Furniture without a station passes, and the
      // decoration tab does not apply this test.
      if (tab == Tab::Building && station && !station->isUnlock) continue;
      // A kind without a template to place has no entry: it could be neither picked nor described.
      FurnitureBase* templ = record.furnitureList.empty() ? nullptr : TemplateOf(*kind);
      if (!templ) {
        if (reported_.insert(kind).second)
          zeve::Log::Error("[UIStation]" + kind->name() + " has no template in its category; it is not listed");
        continue;
      }
      UIFurnitureSlot* slot = furnitureSlotList[at].get();
      if (!slot) continue;
      // Advances only after a kind has passed every check, so skipped kinds leave no gap in the
      // list.
      ++at;
      CustomButton* button = slot->Button();
      if (button) {
        // A pooled button still carries the listeners of its previous kind; without clearing them
        // one click would pick both pieces. Its interactable state may be left over too and is
        // restored below.
        button->onClick.Clear();
        button->onPointerEnter.Clear();
        button->onPointerExit.Clear();
        button->SetInteractable(true);
      }
      // The look is written to the kind's shared asset, not to the slot, and is in place before
      // Setup receives the kind.
      if (tab == Tab::Building && station && isChangeColor) kind->furnitureColorIndex = station->LookIndexAt(station->level);
      slot->Setup(kind, furnitureSlotImageScale, true);
      if (button) {
        zeve::Ref<CustomButton> b(button);
        zeve::Ref<FurnitureBase> t(templ);
        zeve::Ref<UIFurnitureSlot> e(slot);
        zeve::DataAssetRef<BaseStationInCookingZone> s(station);
        // A counter gets two enter listeners: this one clears its "new" mark, the one below shows
        // the description.
        if (station)
          button->onPointerEnter.Add([this, s, e] { CloseBuildingButtonNotification(s.get(), e.get()); });
        button->onClick.Add([this, t, kind, b] { ClickBuyFurniture(t.get(), kind, b.get(), currentFurnitureSlotButton); });
        button->onPointerEnter.Add([this, t, kind] { ShowBuildingDescription(t.get(), kind); });
        button->onPointerExit.Add([this] { CloseBuildingDescription(); });
      }
      // Filtered slots are hidden only after being fully set up, so
      // UpdateKitchenStationForTutorial can later reveal the food delivery slot without refilling
      // the list. Until isFood is set, that slot stays hidden.
      if (tutorial)
        slot->gameObject().SetActive(IsFurnitureOf(cookingStationDataSOForTutorial, kind) ||
                                     IsFurnitureOf(processedStationDataSOForTutorial, kind) ||
                                     (isFood && dynamic_cast<Tessarets::FurnitureData::FoodDeliverSO*>(kind)));
    }
}

FurnitureBase* UIStation::TemplateOf(const FurnitureBaseSO& kind) {
  // A cached reference that has become null is looked up again, and a failed lookup is not cached.
  if (auto it = templates_.find(&kind); it != templates_.end() && it->second) return it->second.get();
  FurnitureBase* templ = CatalogueTemplate(kind);
  if (templ) templates_[&kind] = templ;
  return templ;
}

// ---- picks ----

void UIStation::ClickBuyFurniture(FurnitureBase* furnitureBase, FurnitureBaseSO* furnitureBaseSo, CustomButton* button,
                                  zeve::Ref<CustomButton>& current) {
  // A failed rule leaves the current pick, the tools and the button states untouched.
  if (!PassesCafeRule()) return;
  SelectFurniture(furnitureBase, furnitureBaseSo);
  SetInteractable(button, current);
}

void UIStation::SelectFurniture(FurnitureBase* furnitureBase, FurnitureBaseSO* furnitureBaseSo) {
  if (!furnitureBaseSo) return;
  // A counter continues only if its station returns true from GetIsLimit(true). The test comes
  // before any change, so a refused counter leaves the previous selection and description in
  // place. Other furniture has no such test.
  if (IsCounter(*furnitureBaseSo)) {
    const BaseStationInCookingZone* station = StationOf(*furnitureBaseSo);
    if (!station || !station->GetIsLimit(true)) return;
  }
  ShowToolOverlays();
  if (BuildingSystem* building = BuildingSystem::Instance)
    building->ChangeFurnitureAndModuleToKitchen(furnitureBase, furnitureBaseSo);
  if (DescriptionInCookingStation* panel = Description()) panel->SetBuildingDescription(furnitureBase, furnitureBaseSo);
  SetAllToolFlags(nullptr);
  // CloseBuildingDescription reads this flag to choose between restoring the picked piece and
  // hiding the panel.
  isSelectFurniture = true;
}

void UIStation::ShowBuildingDescription(FurnitureBase* furnitureBase, FurnitureBaseSO* furnitureBaseSo) {
  if (DescriptionInCookingStation* panel = Description()) panel->SetBuildingDescription(furnitureBase, furnitureBaseSo);
}

void UIStation::CloseBuildingDescription() {
  DescriptionInCookingStation* panel = Description();
  if (!panel) return;
  BuildingSystem* building = BuildingSystem::Instance;
  // With nothing picked there is no description to go back to. Otherwise the panel returns to the
  // piece BuildingSystem currently holds, not to the one just hovered.
  if (!isSelectFurniture || !building) {
    panel->Show(false);
    return;
  }
  panel->SetBuildingDescription(building->furnitureToBuild.get(), building->previewFurnitureBaseSo.get());
}

void UIStation::CloseUpgradeDescription() {
  DescriptionInCookingStation* panel = Description();
  if (!panel) return;
  // Here the panel itself remembers the clicked station; without one, the hover text simply
  // disappears.
  if (!panel->GetClickBaseStationInCookingZone())
    panel->Show(false);
  else
    panel->SetUpgradeDescriptionReturn();
}

UIFurnitureSlot* UIStation::GetUIFurnitureSlot(const FurnitureBaseSO* furnitureBaseSo) {
  if (!furnitureBaseSo) return nullptr;
  for (auto& ref : furnitureSlotList)
    if (UIFurnitureSlot* slot = ref.get(); slot && slot->furniture == furnitureBaseSo && slot->gameObject().activeSelf())
      return slot;
  return nullptr;
}

void UIStation::ScrollTo(zeve::RectTransform& target) {
  UI::ScrollListTo(Get(scrollRect, *this), Get(content, *this), target);
}

bool UIStation::IsBuildingInTutorial(const FurnitureBaseSO* furnitureBaseSo) const {
  // True when the kind is none of the tutorial's three pieces, so it is the negation of what the
  // name suggests; a null kind gives true as well.
  return !(IsFurnitureOf(cookingStationDataSOForTutorial, furnitureBaseSo) ||
           IsFurnitureOf(processedStationDataSOForTutorial, furnitureBaseSo) ||
           (foodDeliverBaseSO && foodDeliverBaseSO.get() == furnitureBaseSo));
}

void UIStation::SelectFurnitureButtonByCopy(FurnitureBase* furnitureBase) {
  FurnitureBaseSO* asset = furnitureBase ? furnitureBase->GetFurnitureBaseSo() : nullptr;
  if (!asset) return;
  // Saved on its own because opening the building page may overwrite the index on the asset.
  const int look = furnitureBase->colorIndex;
  asset->furnitureColorIndex = look;
  if (furnitureSlotTemplate.empty()) {
    // Built without a catalogue list (a bare app): a kitchen kind the app would list is picked directly.
    if (!asset->isKitchen || !IsInCatalogue(*asset)) return;
    // This path bypasses FillList, so it repeats the list's rule that a counter needs an unlocked
    // station.
    if (IsCounter(*asset)) {
      const BaseStationInCookingZone* station = StationOf(*asset);
      if (!station || !station->isUnlock) return;
    }
    if (FurnitureBase* templ = CatalogueTemplate(*asset)) SelectFurniture(templ, asset);
    return;
  }
  const auto holds = [&](const std::vector<FurnitureCategoryBase>& groups) {
    return std::find(groups.begin(), groups.end(), asset->furnitureCategoryBase) != groups.end();
  };
  if (holds(buildingSubGroup)) {
    OpenBuildingPage();
    // The building tab resets every counter to its newest look; the copy keeps the copied one.
    if (asset->furnitureColorIndex != look) {
      asset->furnitureColorIndex = look;
      OpenFurnitureSlotButtonInList(false);
    }
  } else if (holds(decorationSubGroup)) {
    OpenDecorationPage();
  }
  UIFurnitureSlot* slot = GetUIFurnitureSlot(asset);
  CustomButton* button = slot ? slot->Button() : nullptr;
  // A kind that got no visible slot, such as a counter with a locked station, ends here with the
  // page open and nothing picked.
  if (!button) return;
  // Runs the slot's own click listeners, so the café rule and the counter's limit apply to a copy
  // as to a normal click.
  button->onClick.Invoke();
  ScrollTo(button->rectTransform());
}

// ---- prices, counts and marks ----

void UIStation::UpdateAllPriceColorText() {
  for (auto& ref : furnitureSlotList)
    if (UIFurnitureSlot* slot = ref.get()) slot->UpdatePriceColorText();
  for (auto& ref : cookingStationList)
    if (UIStationSlot* row = ref.get()) row->UpdatePriceColorText();
}

void UIStation::UpdateAllPriceText() {
  for (auto& ref : furnitureSlotList)
    if (UIFurnitureSlot* slot = ref.get()) slot->UpdatePriceText();
  if (DescriptionInCookingStation* panel = Description()) panel->UpdatePriceBuildingText();
}

void UIStation::SetAmountToButtons() {
  // Prices were redrawn just before, on the same event; here only the placed-count badges.
  for (auto& ref : furnitureSlotList)
    if (UIFurnitureSlot* slot = ref.get(); slot && slot->gameObject().activeSelf()) slot->SetKitchenAmount();
}

void UIStation::SetIsNotification() {
  // The order does not matter for the final mark: each check recomputes its own flag and combines
  // it with the other's, and the second call sees both fresh.
  CheckUpgradeNotification();
  CheckBuildingNotification();
}

void UIStation::CheckUpgradeNotification() {
  isUpgradeNotification = false;
  // Only processed stations raise the upgrade mark, whereas the building mark looks at both
  // station lists.
  if (const CookingStationManageSO* stations = cookingStationManageSO.get())
    for (const auto& station : stations->processedStationList)
      if (station && station->isNewCanUnlock) isUpgradeNotification = true;
  Show(Get(upgradeNotificationObject, *this), isUpgradeNotification);
  isNotification = isUpgradeNotification || isBuildingNotification;
}

void UIStation::CheckBuildingNotification() {
  isBuildingNotification = false;
  if (const CookingStationManageSO* stations = cookingStationManageSO.get()) {
    for (const auto& station : stations->cookingStationList)
      if (station && station->isNewUnlock) isBuildingNotification = true;
    for (const auto& station : stations->processedStationList)
      if (station && station->isNewUnlock) isBuildingNotification = true;
  }
  Show(Get(buildingNotificationObject, *this), isBuildingNotification);
  isNotification = isUpgradeNotification || isBuildingNotification;
}

void UIStation::CloseBuildingButtonNotification(BaseStationInCookingZone* station, UIFurnitureSlot* entry) {
  if (!station || !station->isNewUnlock) return;
  station->SetIsNewUnlock();
  if (entry) Show(Get(entry->newObject, *entry), false);
  // Counts again instead of clearing the mark, because another newly unlocked station may still
  // need it.
  CheckBuildingNotification();
}

// ---- tutorial ----

void UIStation::UpdateKitchenStationForTutorial(FurnitureBaseSO* kind) {
  // Placing the processed station's counter is the one event that reveals food delivery; any other
  // kind is ignored.
  if (!IsFurnitureOf(processedStationDataSOForTutorial, kind)) return;
  for (auto& ref : furnitureSlotList)
    if (UIFurnitureSlot* slot = ref.get(); slot && dynamic_cast<Tessarets::FurnitureData::FoodDeliverSO*>(slot->furniture))
      slot->gameObject().SetActive(true);
  // Keeps the delivery slot visible when a later tab switch refills the list.
  isFood = true;
}

void UIStation::CheckUnlockForTutorial(BaseStationInCookingZone* station) {
  if (!IsTutorial() || !station) return;
  BaseStationInCookingZone* cooking = cookingStationDataSOForTutorial.get();
  BaseStationInCookingZone* processed = processedStationDataSOForTutorial.get();
  // Has to be called while isUnlock is still false; for a station already unlocked it leaves the
  // tutorial page open.
  if ((station == cooking && !cooking->isUnlock) || (station == processed && !processed->isUnlock))
    if (UITutorial* tutorial = Tutorial()) tutorial->CloseCurrentPage();
}

void UIStation::CheckUpgradeForTutorial(BaseStationInCookingZone* station) {
  // Only the tutorial's cooking station counts here; upgrading another one does not move the
  // tutorial on.
  if (!IsTutorial() || !station || station != cookingStationDataSOForTutorial.get()) return;
  if (UITutorial* tutorial = Tutorial()) tutorial->CloseCurrentPage();
}

UIStationSlot* UIStation::GetUICookingStationSlot() { return GetStationSlot(cookingStationDataSOForTutorial.get()); }
UIStationSlot* UIStation::GetUIProcessedStationSlot() { return GetStationSlot(processedStationDataSOForTutorial.get()); }

UIFurnitureSlot* UIStation::GetUICookingFurnitureSlot() {
  const BaseStationInCookingZone* station = cookingStationDataSOForTutorial.get();
  // Finds a slot only after the building list has been filled and while that slot is active, so
  // callers must expect null.
  return station ? GetUIFurnitureSlot(station->furnitureBaseSo.get()) : nullptr;
}
UIFurnitureSlot* UIStation::GetUIProcessedFurnitureSlot() {
  const BaseStationInCookingZone* station = processedStationDataSOForTutorial.get();
  return station ? GetUIFurnitureSlot(station->furnitureBaseSo.get()) : nullptr;
}
UIFurnitureSlot* UIStation::GetUIFoodDeliverFurnitureSlot() { return GetUIFurnitureSlot(foodDeliverBaseSO.get()); }

// ---- closing ----

bool UIStation::CheckLayoutAtClose() {
  if (Data::FurnitureDataManager* registry = Data::FurnitureDataManager::Instance) registry->AddFoodDeliverDinnerToList();
  BuildingSystem* building = BuildingSystem::Instance;
  // Without a building system there is no layout to check, and closing is allowed.
  return !building || building->CheckHaveAllRequireKitchenFurniture();
}

void UIStation::ClearZone() {
  if (BuildingSystem* building = BuildingSystem::Instance) building->DeleteAllInKitchenFurniture();
}

void UIStation::CloseTutorialMarks() {
  tutorialPlaced_.Reset();
  // A later tutorial run starts with food delivery hidden again until the counter is placed.
  isFood = false;
  if (Grid::GridSystem* grid = Grid::GridSystem::Instance) {
    grid->CloseZoneGridDebugRedTutorial(Zone::ShopZone::Farm);
    grid->CloseZoneGridDebugRedTutorial(Zone::ShopZone::Diner);
  }
}

void UIStation::OnClosed() {
  tutorialPlaced_.Reset();
  if (DescriptionInCookingStation* panel = Description()) panel->ResetClickBaseStationInCookingZone();
  if (Grid::GridSystem* grid = Grid::GridSystem::Instance) grid->CloseKitchenGridDebug();
  if (CustomButton* clear = Get(clearFurnitureButton, *this)) clear->SetInteractable(true);
  // The rows stay hidden until OpenUpgradePage decides anew, at the next opening, which of them to
  // show.
  CloseCookingStationButtonInList();
  // Stations bought here change what the farm and menu apps mark: every app on the phone
  // recomputes its mark.
  if (UIPhone* phone = UIPhone::Instance) phone->CheckNotificationInAllApp();
}

}  // namespace UI
