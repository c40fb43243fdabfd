/*
 * Fills the diner building app's catalogue and turns a click on it into a piece to place. A tab
 * click runs ClickGroupType, which rebuilds the pooled slots through CreateFurnitureTypeButton and
 * records per slot index which template and asset it stands for in slotPicks_. Slot handlers carry
 * just that index, so PickSlot and HoverSlot read whatever the latest rebuild stored. A pick then
 * goes through ClickBuyFurniture and SelectFurniture to the building system. The copy tool takes
 * the same path by invoking the slot's click, and the tutorial narrows which tabs and slots are
 * visible.
 */
#include "Scripts/Building/UI/UIBuilding.h"

#include <algorithm>

#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Data/AssetDatabase.h"
#include "Engine/Localization/Localization.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UIMath.h"
#include "Scripts/Building/Data/FurnitureDataManager.h"
#include "Scripts/Building/System/BuildingSystem.h"
#include "Scripts/Building/UI/DescriptionInBuilding.h"
#include "Scripts/Building/UI/FurnitureCatalogue.h"
#include "Scripts/Building/UI/UIFurnitureSlot.h"
#include "Scripts/Tessarets/FurnitureData/AnimalDataSO.h"
#include "Scripts/UI/CustomUI/CustomButton.h"
#include "Scripts/Building/Grid/GridSystem.h"
#include "Scripts/UI/Phone/Tutorial/PointArrowUI.h"
#include "Scripts/UI/Phone/Tutorial/UITutorial.h"
#include "Scripts/UI/Phone/UIPhone.h"

namespace UI {
ZEVE_REGISTER_COMPONENT(UIBuilding);

namespace {
using Furniture::BaseClass::FurnitureBase;
using Tessarets::FurnitureData::FurnitureBaseSO;
using Tessarets::FurnitureData::FurnitureCategoryBase;

// An empty reference gives null, so scene parts that were not assigned are skipped by the callers'
// null checks.
template <class T>
T* Get(zeve::SceneRef<T>& ref, const zeve::Component& owner) {
  return ref.empty() ? nullptr : ref.Get(owner);
}

// Without a phone, or without its tutorial, this is false and the app behaves as in normal play.
bool IsTutorial() {
  const UITutorial* tutorial = UIPhone::Instance ? UIPhone::Instance->tutorialUI() : nullptr;
  return tutorial && tutorial->IsTutorial;
}

PointArrowUI* Arrow() {
  UIPhone* phone = UIPhone::Instance;
  return phone && !phone->pointArrowUI.empty() ? phone->pointArrowUI.Get(*phone) : nullptr;
}

void ShowTab(CustomButton* button, bool shown) {
  if (button) button->gameObject().SetActive(shown);
}

// During the tutorial a slot shows only what the current step asks for.
bool ShownInTutorial(const FurnitureBaseSO& asset, int group, const UIBuilding& app) {
  // Assets are matched by identity, so a door, table or chair group shows just the exact tutorial
  // asset. With doorGroup 2 and tableGroup and chairGroup both 3, group 3 shows the tutorial table
  // and chair and hides its other kinds. In a group that is none of the three, food passes show
  // from the start and dish returns once isPlacedFoodDriver is set. A category without a group
  // stays at -1, which never equals a shown index.
  const FurnitureCategoryBase category = asset.furnitureCategoryBase;
  bool shown = category == FurnitureCategoryBase::FoodDeliver ||
               (app.isPlacedFoodDriver && category == FurnitureCategoryBase::DishDeliver);
  // A group may hold both tables and chairs: it then offers the tutorial's table and its chair.
  if (group == app.doorGroup || group == app.tableGroup || group == app.chairGroup)
    shown = (group == app.doorGroup && &asset == app.tutorialDoorSo.get()) ||
            (group == app.tableGroup && &asset == app.tutorialTableSo.get()) ||
            (group == app.chairGroup && &asset == app.tutorialChairSo.get());
  return shown;
}
}  // namespace

// The app's own asset wins; the one registered under the fixed name is the fallback. The result
// may still be null, and CreateFurnitureTypeButton then lists nothing.
Tessarets::FurnitureData::FurnitureManageSo* UIBuilding::Catalogue() {
  if (auto* own = furnitureManageSo.get()) return own;
  static const std::string kName = "FurnitureManageSo";
  return zeve::AssetDatabase::Get<Tessarets::FurnitureData::FurnitureManageSo>(kName);
}

// The group must be a valid index; CreateFurnitureTypeButton checks it before calling. The
// returned reference points into titles_ and lasts until the next refill.
const std::string& UIBuilding::Title(int group) {
  // The titles are looked up again only when the language changes.
  const std::string& language = zeve::Localization::CurrentLanguageCode();
  // The size test covers the first call, when titles_ is still empty, as well as a change in the
  // number of groups.
  if (titles_.size() != furnitureTypeGroupList.size() || titlesLanguage_ != language) {
    titles_.clear();
    for (const FurnitureTypeGroup& g : furnitureTypeGroupList) titles_.push_back(g.typeName.ToString());
    titlesLanguage_ = language;
  }
  return titles_[group];
}

// The pick is looked up at the time of the click. If slot 2 held a chair and a rebuild put a lamp
// there, the same index now gives the lamp.
void UIBuilding::PickSlot(size_t index) {
  if (index >= slotPicks_.size() || index >= furnitureSlotList.size()) return;
  UIFurnitureSlot* slot = furnitureSlotList[index].get();
  ClickBuyFurniture(slotPicks_[index].templ.get(), slotPicks_[index].asset, slot ? slot->Button() : nullptr,
                    currentFurnitureSlotButton);
}

void UIBuilding::HoverSlot(size_t index) {
  if (index < slotPicks_.size()) ShowDescription(slotPicks_[index].templ.get(), slotPicks_[index].asset);
}

void UIBuilding::Start() {
  BuildingAppFrame::Start();
  CreateTypeButtons();
  // The panel gets its way back to this app unless the scene has already assigned one.
  if (DescriptionInBuilding* panel = Description(); panel && panel->uiBuilding.empty()) panel->uiBuilding = this;
}

void UIBuilding::CreateTypeButtons() {
  if (tabsMade_) return;
  // Set before the checks below, so a missing template or container is not tried again on later
  // calls.
  tabsMade_ = true;
  UIFurnitureTypeSlot* templ = Get(typeSlotTemplate, *this);
  zeve::GameObject* container = Get(containerForType, *this);
  if (!templ || !container) return;
  for (size_t i = 0; i < furnitureTypeGroupList.size(); ++i) {
    const FurnitureTypeGroup& group = furnitureTypeGroupList[i];
    zeve::GameObject* copy = zeve::SceneManager::Instantiate(templ->gameObject(), container);
    UIFurnitureTypeSlot* tab = copy ? copy->GetComponent<UIFurnitureTypeSlot>() : nullptr;
    CustomButton* button = tab ? tab->Button() : nullptr;
    // A tab without a button still adds its null entry. This keeps allListButton index for index
    // with furnitureTypeGroupList, which GetUIGroupTypeSlot and the copy tool rely on.
    allListButton.emplace_back(button);
    if (!button) continue;
    // A non-null button implies that both copy and tab exist, so neither is checked again. The
    // template is inactive, which is why the copy has to be switched on.
    copy->SetActive(true);
    copy->SetName("Tab " + std::to_string(i));
    tab->SetIcon(group.icon);
    if (i == 0) firstTypeButton = button;
    // The comma joins two assignments under one condition, so button and group index change
    // together. If groups 1 and 3 both list chairs, chairGroup ends as 3, while GetUIGroupTypeSlot
    // answers with the tab of group 1.
    if (group.Lists(FurnitureCategoryBase::FoodDeliver)) foodDriverTypeButton = button, foodDriverGroup = static_cast<int>(i);
    if (group.Lists(FurnitureCategoryBase::Door)) doorTypeButton = button, doorGroup = static_cast<int>(i);
    if (group.Lists(FurnitureCategoryBase::Table)) tableTypeButton = button, tableGroup = static_cast<int>(i);
    if (group.Lists(FurnitureCategoryBase::Chair)) chairTypeButton = button, chairGroup = static_cast<int>(i);
    zeve::Ref<CustomButton> ref(button);
    const int index = static_cast<int>(i);
    button->onClick.Add([this, index, ref] { ClickGroupType(index, ref.get(), currentTypeButton); });
    // The name is resolved on hover rather than captured, so it follows a change of language.
    button->onPointerEnter.Add([this, index, ref] {
      HoldTypeButton(furnitureTypeGroupList[index].typeName.ToString(), ref.get(), hoverOffset);
    });
    button->onPointerExit.Add([this] { ExitHoldTypeButton(); });
  }
}

void UIBuilding::ShowFirstPage() {
  // Does nothing if Start has already made the tabs; otherwise the tab buttons used below would
  // still be null.
  CreateTypeButtons();
  if (furnitureTypeGroupList.empty()) return;
  if (!IsTutorial()) {
    CreateFurnitureTypeButton(0);
    SetInteractable(firstTypeButton.get(), currentTypeButton);
    return;
  }
  // The tutorial opens on the first group that lists food passes instead of on group 0.
  for (size_t i = 0; i < furnitureTypeGroupList.size(); ++i)
    if (furnitureTypeGroupList[i].Lists(FurnitureCategoryBase::FoodDeliver)) {
      CreateFurnitureTypeButton(static_cast<int>(i));
      break;
    }
  SetInteractable(foodDriverTypeButton.get(), currentTypeButton);
  // The food pass tab is switched on explicitly because the tutorial can have hidden it through
  // SetAllInteractionButton.
  ShowTab(foodDriverTypeButton.get(), true);
  if (Grid::GridSystem* grid = Grid::GridSystem::Instance) {
    grid->SetZoneGridDebugRedTutorial(Zone::ShopZone::Kitchen);
    grid->SetZoneGridDebugRedTutorial(Zone::ShopZone::Farm);
  }
}

void UIBuilding::CreateNewButton(int amount) {
  UIFurnitureSlot* templ = Get(furnitureSlotTemplate, *this);
  zeve::GameObject* container = Get(containerForFurniture, *this);
  if (!templ || !container) return;
  // Stops at the first slot that cannot be added, so the pool may end up smaller than asked for.
  // CreateFurnitureTypeButton therefore checks the real pool size while filling.
  for (int i = 0; i < amount; ++i)
    if (!AddPooledSlot(furnitureSlotList, templ, container)) break;
}

// Slots are hidden, not destroyed, and keep their old furniture pointer. A lookup by furniture
// must also check that the slot is active.
void UIBuilding::CloseButtonInList() {
  for (auto& ref : furnitureSlotList)
    if (UIFurnitureSlot* slot = ref.get()) slot->gameObject().SetActive(false);
}

void UIBuilding::UpdateAllPriceText() {
  for (auto& ref : furnitureSlotList)
    if (UIFurnitureSlot* slot = ref.get()) slot->UpdatePriceColorText();
}

// Rebuilds the visible list for one group. An index out of range, such as the initial -1, leaves
// the present list untouched. The order matters: the pool and slotPicks_ grow first, then the old
// slots are hidden, and then slots are filled from index 0 upwards.
void UIBuilding::CreateFurnitureTypeButton(int index) {
  if (index < 0 || index >= static_cast<int>(furnitureTypeGroupList.size())) return;
  const FurnitureTypeGroup& group = furnitureTypeGroupList[index];
  currentFurnitureTypeGroup = index;
  if (zeve::Text* title = Get(titleText, *this)) title->SetText(Title(index));
  furnitureDataCount = 0;
  int total = 0;
  if (auto* catalogue = Catalogue()) GroupCatalogue(group, *catalogue, furnitureDataList, furnitureDataCount, &total);
  // With 14 kinds and 10 slots, 4 are added; with 6 kinds and 10 slots the result is -4 and the
  // pool stays as it is.
  const int missing = total - static_cast<int>(furnitureSlotList.size());
  if (missing > 0) CreateNewButton(missing);
  // Sized from the pool itself, so that each slot index used below also has an entry in
  // slotPicks_.
  if (slotPicks_.size() < furnitureSlotList.size()) slotPicks_.resize(furnitureSlotList.size());
  CloseButtonInList();
  size_t at = 0;
  const bool tutorial = IsTutorial();
  BuildingSystem* building = BuildingSystem::Instance;
  shown_.clear();
  for (size_t e = 0; e < furnitureDataCount; ++e) {
    const CatalogueList& entry = furnitureDataList[e];
    // The category's template (the shipped ones are one per category and carry no sub-type).
    FurnitureBase* categoryTemplate =
        entry.templates && !entry.templates->empty() && building ? building->GetFurnitureTemplate(entry.templates->front()) : nullptr;
    for (FurnitureBaseSO* asset : entry.kinds) {
      // Kitchen pieces are not sold here, and a kind that appears under two categories of the
      // group gets one slot. The search compares pointers.
      if (!asset || asset->isKitchen || std::find(shown_.begin(), shown_.end(), asset) != shown_.end()) continue;
      shown_.push_back(asset);
      if (at >= furnitureSlotList.size()) break;
      // A kind without a template to place has no slot: it could be neither picked nor described.
      FurnitureBase* templ = dynamic_cast<const Tessarets::FurnitureData::AnimalDataSO*>(asset) ? CatalogueTemplate(*asset)
                                                                                               : categoryTemplate;
      if (!templ) {
        // insert reports whether the asset was new to the set, so the error is logged once per
        // kind and not on each tab switch.
        if (reportedWithoutTemplate_.insert(asset).second)
          zeve::Log::Error("[UIBuilding]" + asset->name() + " has no template in its category; it is not listed");
        continue;
      }
      UIFurnitureSlot* slot = furnitureSlotList[at].get();
      CustomButton* button = slot ? slot->Button() : nullptr;
      if (!slot) continue;
      // The index advances only when a slot is really taken, so skipped kinds leave no gaps
      // between the filled slots.
      const size_t slotIndex = at++;
      slotPicks_[slotIndex] = {templ, asset};
      slot->Setup(asset, furnitureSlotImageScale, false);
      if (!button) continue;
      // The slot is reused across groups. Without clearing, the handlers of earlier rebuilds would
      // pile up and one click would pick several times.
      button->onClick.Clear();
      button->onPointerEnter.Clear();
      button->onPointerExit.Clear();
      button->SetInteractable(true);
      button->onClick.Add([this, slotIndex] { PickSlot(slotIndex); });
      button->onPointerEnter.Add([this, slotIndex] { HoverSlot(slotIndex); });
      button->onPointerExit.Add([this] { CloseDescription(); });
      // Has to follow Setup, which activates the slot. A kind hidden by the tutorial still
      // occupies its slot and its pick entry.
      if (tutorial) slot->gameObject().SetActive(ShownInTutorial(*asset, index, *this));
    }
  }
  // Returns the list to its horizontal start when the group differs from the one last scrolled,
  // keeping the vertical position. Rebuilding the same group, as PlacedFoodDriver can do, leaves
  // the player's scroll position alone.
  if (currentFurnitureGroup != index) {
    currentFurnitureGroup = index;
    if (zeve::ScrollRect* scroll = Get(scrollRect, *this)) scroll->SetNormalizedPosition({0, scroll->normalizedPosition().y});
  }
}

// The reference current names the selection to be replaced. Tabs pass currentTypeButton and slots
// pass currentFurnitureSlotButton, which keeps the two selections apart.
void UIBuilding::ClickGroupType(int index, CustomButton* button, zeve::Ref<CustomButton>& current) {
  CreateFurnitureTypeButton(index);
  SetInteractable(button, current);
  PointArrowUI* arrow = IsTutorial() ? Arrow() : nullptr;
  // While the tutorial waits for a door, the arrow closes on a tab that lists the door category
  // and opens again on another tab.
  if (!arrow || arrow->stage != PointArrowTutorial::PlacingADoor) return;
  if (index >= 0 && index < static_cast<int>(furnitureTypeGroupList.size()) &&
      furnitureTypeGroupList[index].Lists(arrow->doorCategoryBase))
    arrow->ClosePointArrow();
  else
    arrow->OpenPointArrow();
}

void UIBuilding::PlacedFoodDriver() {
  // The flag has to be set before the rebuild, because ShownInTutorial reads it to let the dish
  // returns appear.
  isPlacedFoodDriver = true;
  CreateFurnitureTypeButton(foodDriverGroup);
}

void UIBuilding::PlacedDishDriver() { ShowTab(doorTypeButton.get(), true); }

void UIBuilding::PlacedDoor() {
  ShowTab(tableTypeButton.get(), true);
  ShowTab(chairTypeButton.get(), true);
}

// The value goes straight to SetActive: true shows the tabs and false hides them.
void UIBuilding::SetAllInteractionButton(bool isClose) {
  for (auto& ref : allListButton) ShowTab(ref.get(), isClose);
}

UIFurnitureSlot* UIBuilding::GetUIFurnitureSlot(const FurnitureBaseSO* furnitureBaseSo) {
  // The active check skips leftovers. After a group of 12 kinds is replaced by one of 5, slots 5
  // to 11 still point at kinds of the former group.
  for (auto& ref : furnitureSlotList)
    if (UIFurnitureSlot* slot = ref.get(); slot && slot->furniture == furnitureBaseSo && slot->gameObject().activeSelf())
      return slot;
  return nullptr;
}

CustomButton* UIBuilding::GetUIGroupTypeSlot(FurnitureCategoryBase category) {
  // The first match is returned even if that tab has no button, so the result can be null.
  for (size_t i = 0; i < furnitureTypeGroupList.size() && i < allListButton.size(); ++i)
    if (furnitureTypeGroupList[i].Lists(category)) return allListButton[i].get();
  return firstTypeButton.get();
}

void UIBuilding::ScrollTo(zeve::RectTransform& target) {
  UI::ScrollListTo(Get(scrollRect, *this), Get(content, *this), target);
}

// Locked kinds and pieces without an asset are ignored. The group is rebuilt before the slot is
// looked up, since a kind has an active slot only while its group is shown.
void UIBuilding::SelectFurnitureButtonByCopy(FurnitureBase* furnitureBase) {
  FurnitureBaseSO* asset = furnitureBase ? furnitureBase->GetFurnitureBaseSo() : nullptr;
  if (!asset || !asset->GetIsUnlock()) return;
  // Stored on the shared asset before anything is rebuilt or picked, so that the slot and the
  // placement start from the copied piece's colour.
  asset->furnitureColorIndex = furnitureBase->colorIndex;
  if (furnitureSlotTemplate.empty()) {
    // Built without a catalogue list (a bare app): the kind is picked directly.
    if (asset->isKitchen || !IsInCatalogue(*asset)) return;
    if (FurnitureBase* templ = CatalogueTemplate(*asset)) SelectFurniture(templ, asset);
    return;
  }
  for (size_t i = 0; i < furnitureTypeGroupList.size(); ++i)
    if (furnitureTypeGroupList[i].Holds(*asset)) {
      ClickGroupType(static_cast<int>(i), i < allListButton.size() ? allListButton[i].get() : nullptr, currentTypeButton);
      break;
    }
  UIFurnitureSlot* slot = GetUIFurnitureSlot(asset);
  CustomButton* button = slot ? slot->Button() : nullptr;
  if (!button) return;
  // Runs the handler a real click would run, so the café rule and the door rule apply to a copied
  // piece too.
  button->onClick.Invoke();
  ScrollTo(button->rectTransform());
}

void UIBuilding::ClickBuyFurniture(FurnitureBase* furnitureBase, FurnitureBaseSO* furnitureBaseSo, CustomButton* button,
                                   zeve::Ref<CustomButton>& current) {
  // A refusal here ends the pick before the placed kind or the highlighted button changes.
  if (!PassesCafeRule()) return;
  SelectFurniture(furnitureBase, furnitureBaseSo);
  SetInteractable(button, current);
}

void UIBuilding::SelectFurniture(FurnitureBase* furnitureBase, FurnitureBaseSO* furnitureBaseSo) {
  Data::FurnitureDataManager* registry = Data::FurnitureDataManager::Instance;
  // A missing registry counts as having no door, so a table is refused in that case as well. Other
  // kinds pass without this test.
  if (furnitureBase && furnitureBase->furnitureType == Furniture::BaseClass::FurnitureType::Table &&
      (!registry || registry->doorList.empty())) {
    if (UIPhone* phone = UIPhone::Instance) phone->OpenWarningPopup(WarningText::NeedDoor);
    return;
  }
  ShowToolOverlays();
  if (BuildingSystem* building = BuildingSystem::Instance) building->ChangeFurnitureAndModuleToBuild(furnitureBase, furnitureBaseSo);
  if (DescriptionInBuilding* panel = Description()) panel->SetDescription(furnitureBase, furnitureBaseSo);
  zeve::Log::Info("[UIBuilding]Placing " + (furnitureBaseSo ? furnitureBaseSo->name() + " in colour " +
                                                                std::to_string(furnitureBaseSo->furnitureColorIndex)
                                                          : std::string("nothing")));
  SetAllToolFlags(nullptr);
  // CloseDescription reads this flag to tell whether there is a piece being placed to go back to.
  isSelectFurniture = true;
}

DescriptionInBuilding* UIBuilding::Description() { return Get(descriptionInBuilding, *this); }

void UIBuilding::ShowDescription(FurnitureBase* furnitureBase, FurnitureBaseSO* furnitureBaseSo) {
  if (DescriptionInBuilding* panel = Description()) panel->SetDescription(furnitureBase, furnitureBaseSo);
}

void UIBuilding::CloseDescription() {
  DescriptionInBuilding* panel = Description();
  if (!panel) return;
  // Going back needs the flag, the building system and a previewed asset together; if one is
  // missing, the panel is hidden.
  BuildingSystem* building = BuildingSystem::Instance;
  if (isSelectFurniture && building && building->previewFurnitureBaseSo.get())
    panel->SetDescription(building->furnitureToBuild.get(), building->previewFurnitureBaseSo.get());
  else panel->gameObject().SetActive(false);
}

void UIBuilding::HideDescription() {
  if (DescriptionInBuilding* panel = Description()) panel->gameObject().SetActive(false);
}

bool UIBuilding::CheckLayoutAtClose() {
  // Table hosts are set up again before the layout is judged. Without a building system there is
  // nothing to object, and the result is true.
  if (Data::FurnitureDataManager* registry = Data::FurnitureDataManager::Instance) registry->SetupTableHost();
  BuildingSystem* building = BuildingSystem::Instance;
  return !building || building->CheckCanClose();
}

void UIBuilding::ClearZone() {
  if (BuildingSystem* building = BuildingSystem::Instance) building->DeleteAllDinnerFurniture();
}

}  // namespace UI
