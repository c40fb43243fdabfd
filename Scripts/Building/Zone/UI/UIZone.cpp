/*
 * Builds the zone app's offers from the level catalogue, shows them in one pool of slots and hands
 * the player's pick to the building system. Opening a tab makes the tab collect its list and call
 * back into the app, which rewires the pool for that list. A slot's click goes through
 * ClickBuyWall to SelectSpriteForZone, and hovering a slot fills the description panel. The
 * eyedropper takes the same road: it opens the matching tab, finds the style's slot and invokes
 * that slot's click. Slots are reused between tabs, so what a slot stands for is valid only until
 * the next fill.
 */
#include "Scripts/Building/Zone/UI/UIZone.h"

#include <algorithm>
#include <string>

#include "Scripts/Building/UI/FurnitureCatalogue.h"
#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UIMath.h"
#include "Scripts/Building/Grid/GridCellData.h"
#include "Scripts/Building/System/BuildingModule/TileModule.h"
#include "Scripts/Building/System/BuildingSystem.h"
#include "Scripts/Building/Zone/UI/DescriptionInZoneUI.h"
#include "Scripts/Building/Zone/UI/UIZoneSlot.h"
#include "Scripts/TileMapData/TileMapManager.h"
#include "Scripts/UI/CustomUI/CustomButton.h"
#include "Scripts/UI/Phone/UIPhone.h"

namespace Zone::UI {
ZEVE_REGISTER_COMPONENT(UIZone);
ZEVE_REGISTER_COMPONENT(UITabWall);
ZEVE_REGISTER_COMPONENT(UITabFloor);
ZEVE_REGISTER_COMPONENT(UITabBackGround);

namespace {
using Tessarets::LevelData::LevelManageSO;
using Tessarets::LevelData::TileType;

template <class T>
T* Get(zeve::SceneRef<T>& ref, const zeve::Component& owner) {
  return ref.empty() ? nullptr : ref.Get(owner);
}

// Null when there is no tile map manager or it has no catalogue; the tabs then offer an empty
// list.
const LevelManageSO* Catalogue() {
  TileMapData::TileMapManager* maps = TileMapData::TileMapManager::Current();
  return maps ? maps->levelManageSo.get() : nullptr;
}

bool IsFarmStyle(const LevelManageSO& catalogue, const TileBaseSO& tile) {
  // Styles are matched by address, so only the very object listed for the farm counts.
  return std::any_of(catalogue.farmistSO.begin(), catalogue.farmistSO.end(),
                     [&](const auto& farm) { return farm.get() == &tile; });
}

bool IsFullscreen() { return UIPhone::Instance && UIPhone::Instance->isFullscreenMode; }

std::string CellName(const Grid::GridCellData& cell) {
  return std::to_string(cell.gridPosition.x) + "," + std::to_string(cell.gridPosition.y);
}
}  // namespace

std::vector<TileBaseSO*> ZoneOffer(const LevelManageSO& catalogue, std::initializer_list<TileType> lists) {
  std::vector<TileBaseSO*> offer;
  // A style present in two lists, or twice in one, is kept at its first place only.
  for (TileType kind : lists)
    for (const auto& ref : catalogue.GetLevel(kind))
      if (TileBaseSO* tile = ref.get(); tile && tile->isUnlock && !IsFarmStyle(catalogue, *tile) &&
                                        std::find(offer.begin(), offer.end(), tile) == offer.end())
        offer.push_back(tile);
  // Money styles by price, then star styles by star price; ties keep catalogue order.
  std::stable_sort(offer.begin(), offer.end(), [](const TileBaseSO* a, const TileBaseSO* b) {
    // The kind of price is compared first, so a star price is never measured against a money
    // price. Styles costing 300 money, 2 stars, 100 money and 1 star come out as 100, 300, 1 star,
    // 2 stars.
    if (a->IsUseStarPrice() != b->IsUseStarPrice()) return !a->IsUseStarPrice();
    return a->IsUseStarPrice() ? a->starPrice < b->starPrice : a->price < b->price;
  });
  return offer;
}

// Returns the catalogue's own style object, not a duplicate: writing the cell's colour into it
// changes the variant seen by everything that reads this style.
TileBaseSO* CopiedStyle(const Grid::GridCellData& cell) {
  const LevelManageSO* catalogue = Catalogue();
  TileBaseSO* style = catalogue ? catalogue->GetLevel(cell.tileType, cell.tileID) : nullptr;
  if (!style) {
    zeve::Log::Warning("UIZone: cell " + CellName(cell) + " shows style " + std::to_string(cell.tileID) +
                       ", which no list of its kind holds; nothing picked");
    return nullptr;
  }
  // A damaged cell may name a variant the style lacks: the nearest one it has is taken.
  const int variants = static_cast<int>(style->tileSpriteList.size());
  // With three variants, index 7 becomes 2 and -1 becomes 0. The inner max keeps the upper bound
  // at 0 for a style without sprites, since clamp requires that the upper bound is not below the
  // lower.
  style->currentColorIndex = std::clamp(cell.tileColorIndex, 0, std::max(0, variants - 1));
  return style;
}

// ---- tabs ----

UIZone* UITabZone::App() {
  if (UIZone* own = Get(uiZone, *this)) return own;
  UIZone* found = gameObject().GetComponentInParent<UIZone>();
  // Remembered, so later calls skip the search through the parents.
  if (found) uiZone = found;
  return found;
}

void UITabWall::CreateUI() {
  const LevelManageSO* catalogue = Catalogue();
  wallListSO = catalogue ? ZoneOffer(*catalogue, {TileType::Wall, TileType::Fence}) : std::vector<TileBaseSO*>{};
  if (UIZone* app = App()) {
    // Both sizes are made signed before subtracting: a list of 3 against a pool of 10 gives -7,
    // where unsigned sizes would wrap to a huge count of new slots.
    const int missing = static_cast<int>(wallListSO.size()) - static_cast<int>(app->uiZoneItemList.size());
    if (missing > 0) app->CreateNewButton(missing);
  }
}

void UITabWall::OpenUI() {
  // The list is collected again first, so a style unlocked since the last opening appears.
  CreateUI();
  if (UIZone* app = App()) {
    app->CrateSelectWallButton(wallListSO);
    app->SetHeader(uiName.mTerm);
  }
}

void UITabFloor::CreateUI() {
  const LevelManageSO* catalogue = Catalogue();
  // Fences are not in this list; they belong to the wall tab, which is why the eyedropper sends
  // every kind but floors there.
  floorListSO = catalogue ? ZoneOffer(*catalogue, {TileType::Floor}) : std::vector<TileBaseSO*>{};
  if (UIZone* app = App()) {
    const int missing = static_cast<int>(floorListSO.size()) - static_cast<int>(app->uiZoneItemList.size());
    if (missing > 0) app->CreateNewButton(missing);
  }
}

void UITabFloor::OpenUI() {
  CreateUI();
  if (UIZone* app = App()) {
    app->CrateSelectFloorButton(floorListSO);
    app->SetHeader(uiName.mTerm);
  }
}

void UITabBackGround::CreateUI() {
  // The pictures come from the tab's own field, so there is no offer to rebuild and only the pool
  // may need to grow.
  if (UIZone* app = App()) {
    const int missing = static_cast<int>(backGroundSpriteList.size()) - static_cast<int>(app->uiZoneItemList.size());
    if (missing > 0) app->CreateNewButton(missing);
  }
}

void UITabBackGround::OpenUI() {
  CreateUI();
  if (UIZone* app = App()) {
    app->ChangeBackGroundInTab(backGroundSpriteList);
    app->SetHeader(uiName.mTerm);
  }
}

// ---- creation ----

void UIZone::Start() {
  BuildingAppFrame::Start();
  BindTabs();
}

void UIZone::OnDestroy() {
  // Only this app's own handlers: the frame's, and the ones on its own buttons go with them.
  BuildingAppFrame::OnDestroy();
}

UITabWall* UIZone::WallTab() {
  // The tab set in the scene wins; otherwise the one on the app's own object is used.
  if (UITabWall* tab = Get(uiTabWall.uiTabDataBase, *this)) return tab;
  return gameObject().GetComponent<UITabWall>();
}

UITabFloor* UIZone::FloorTab() {
  if (UITabFloor* tab = Get(uITabFloor.uiTabDataBase, *this)) return tab;
  return gameObject().GetComponent<UITabFloor>();
}

CustomButton* UIZone::TabButton(bool wall) { return Get(wall ? uiTabWall.customButton : uITabFloor.customButton, *this); }

DescriptionInZoneUI* UIZone::Description() { return Get(descriptionInZone, *this); }

void UIZone::BindTabs() {
  // Both Start and ShowFirstPage call this, and whichever comes first does the work; a second pass
  // would double the handlers of the tab buttons.
  if (tabsBound_) return;
  tabsBound_ = true;
  for (bool wall : {true, false}) {
    if (CustomButton* button = TabButton(wall)) {
      zeve::Ref<CustomButton> ref(button);
      button->onClick.Add([this, wall, ref] {
        OpenTab(wall);
        SetInteractable(ref.get(), currentTypeButton);
        // The slots have just been refilled, so the button of the last pick may now stand for
        // another style and has to be pressable.
        ResetCurrentSelectButton();
      });
      const zeve::LocalizedString* hover = wall ? &wallString : &floorString;
      // The text is looked up at each hover rather than at binding, so it is the one current at
      // that moment.
      button->onPointerEnter.Add([this, hover, ref] { HoldTypeButton(hover->ToString(), ref.get(), hoverOffset); });
      button->onPointerExit.Add([this] { ExitHoldTypeButton(); });
    }
    // Both tabs fill the shared pool ahead of the first opening, and it ends up as large as the
    // longer list: 12 wall styles and 20 floor styles create 12 slots, then 8 more.
    if (::UI::UITabDataBase* tab = wall ? static_cast<::UI::UITabDataBase*>(WallTab()) : FloorTab()) tab->CreateUI();
  }
}

// ---- opening ----

void UIZone::ShowFirstPage() {
  BindTabs();
  OpenTab(true);
  HideDescription();
  SetInteractable(TabButton(true), currentTypeButton);
  ResetCurrentSelectButton();
}

void UIZone::OpenTab(bool wall) {
  ::UI::UITabDataBase* tab = wall ? static_cast<::UI::UITabDataBase*>(WallTab()) : FloorTab();
  if (!tab) return;
  tab->OpenUI();
  zeve::Log::Info(wall ? "[UIZone]The wall tab is shown" : "[UIZone]The floor tab is shown");
}

void UIZone::SetHeader(const std::string& term) {
  zeve::Text* header = Get(headerText, *this);
  // The parameter is a localization term, not the text itself; setting the same term again is
  // skipped.
  if (header && header->term() != term) header->SetTerm(term);
}

void UIZone::CreateNewButton(int amount) {
  UIZoneSlot* templ = Get(uiZoneSlotTemplate, *this);
  zeve::GameObject* container = Get(containerForItem, *this);
  // Without a template or a container no slot is made, and the tabs then have nothing to fill.
  if (!templ || !container) return;
  for (int i = 0; i < amount; ++i) {
    zeve::GameObject* copy = zeve::SceneManager::Instantiate(templ->gameObject(), container);
    UIZoneSlot* slot = copy ? copy->GetComponent<UIZoneSlot>() : nullptr;
    if (!slot) break;
    copy->SetName("Slot " + std::to_string(uiZoneItemList.size()));
    // Hidden until a fill gives it something to show.
    copy->SetActive(false);
    uiZoneItemList.emplace_back(slot);
  }
}

void UIZone::FillSlots(const std::vector<TileBaseSO*>& list) {
  const int missing = static_cast<int>(list.size()) - static_cast<int>(uiZoneItemList.size());
  if (missing > 0) CreateNewButton(missing);
  for (size_t i = 0; i < uiZoneItemList.size(); ++i) {
    UIZoneSlot* slot = uiZoneItemList[i].get();
    if (!slot) continue;
    CustomButton* button = slot->Button();
    if (button) {
      // Handlers of the previous fill must go first, or one click would also run the old ones,
      // such as a backdrop change left by the backdrop tab. Surplus slots are cleared as well,
      // since this comes before they are hidden.
      button->onClick.Clear();
      button->onPointerEnter.Clear();
      button->onPointerExit.Clear();
    }
    if (i >= list.size()) {
      slot->gameObject().SetActive(false);
      continue;
    }
    slot->gameObject().SetActive(true);
    slot->SetUIZoneSlot(list[i]);
    if (!button) continue;
    // The handlers find the slot's style when they run, so rewiring a pooled slot costs nothing.
    button->onClick.Add([this, i] {
      // The index stays valid because the pool is only appended to.
      UIZoneSlot* s = uiZoneItemList[i].get();
      if (s && s->tileBaseSo) ClickBuyWall(s->tileBaseSo, s->Button(), currentFurnitureSlotButton);
    });
    button->onPointerEnter.Add([this, i] {
      if (UIZoneSlot* s = uiZoneItemList[i].get()) SetDescription(s->tileBaseSo);
    });
    button->onPointerExit.Add([this] { CloseDescription(); });
  }
}

void UIZone::ChangeBackGroundInTab(const std::vector<const zeve::Sprite*>& sprites) {
  const int missing = static_cast<int>(sprites.size()) - static_cast<int>(uiZoneItemList.size());
  if (missing > 0) CreateNewButton(missing);
  for (size_t i = 0; i < uiZoneItemList.size(); ++i) {
    UIZoneSlot* slot = uiZoneItemList[i].get();
    if (!slot) continue;
    CustomButton* button = slot->Button();
    if (button) {
      button->onClick.Clear();
      button->onPointerEnter.Clear();
      button->onPointerExit.Clear();
    }
    if (i >= sprites.size()) {
      slot->gameObject().SetActive(false);
      continue;
    }
    slot->gameObject().SetActive(true);
    // Without a style, SlotOf cannot take this slot for the one it showed before.
    slot->tileBaseSo = nullptr;
    if (!slot->image.empty())
      if (zeve::Image* picture = slot->image.Get(*slot)) picture->SetSprite(sprites[i]);
    // The handler keeps the sprite's pointer itself, unlike the style slots, which look up their
    // content when clicked.
    const zeve::Sprite* sprite = sprites[i];
    if (button) button->onClick.Add([this, sprite] { ChangeBackGround(sprite); });
  }
}

void UIZone::ChangeBackGround(const zeve::Sprite* sprite) {
  if (BuildingSystem* building = BuildingSystem::Instance) building->ChangeBackGround(sprite);
}

void UIZone::CloseButtonInList() {
  // The pool and its handlers stay; hidden slots are merely passed over by SlotOf and
  // UpdateAllPriceText until the next fill.
  for (auto& ref : uiZoneItemList)
    if (UIZoneSlot* slot = ref.get()) slot->gameObject().SetActive(false);
}

void UIZone::UpdateAllPriceText() {
  for (auto& ref : uiZoneItemList)
    if (UIZoneSlot* slot = ref.get(); slot && slot->gameObject().activeSelf()) slot->UpdatePriceText();
}

void UIZone::ResetSpriteInUiZoneItemList(const TileBaseSO* tile) {
  // SlotOf gives null for a null style, so the style is read below only when it exists.
  if (UIZoneSlot* slot = SlotOf(tile)) {
    slot->colorIndex = tile->currentColorIndex;
    slot->ResetImageSprite();
  }
}

UIZoneSlot* UIZone::SlotOf(const TileBaseSO* tile) {
  if (!tile) return nullptr;
  // The check for active slots matters: a surplus slot keeps its old style pointer. After 12 wall
  // styles and then 5 floor styles, slots 5 to 11 still point to wall styles but are hidden.
  for (auto& ref : uiZoneItemList)
    if (UIZoneSlot* slot = ref.get(); slot && slot->tileBaseSo == tile && slot->gameObject().activeSelf()) return slot;
  return nullptr;
}

// ---- picks ----

void UIZone::ResetCurrentSelectButton() {
  if (CustomButton* current = currentFurnitureSlotButton.get()) current->SetInteractable(true);
}

void UIZone::SelectSpriteForZone(TileBaseSO* tile) {
  // Picking a style also ends copying. CloseDescription reads this flag to tell whether the panel
  // should return to the pick.
  isSelectFurniture = true;
  isCopyFurniture = false;
  if (!IsFullscreen())
    if (UIPhone* phone = UIPhone::Instance) phone->OpenBackground();
  if (BuildingSystem* building = BuildingSystem::Instance) building->OpenChangeZoneImage(tile);
}

void UIZone::ClickBuyWall(TileBaseSO* tile, CustomButton* button, zeve::Ref<CustomButton>& current) {
  // Without a style the earlier pick stays as it is.
  if (!tile) return;
  zeve::Log::Info("[UIZone]Picked " + tile->name() + " in variant " + std::to_string(tile->currentColorIndex));
  SelectSpriteForZone(tile);
  SetInteractable(button, current);
  SetDescription(tile);
}

void UIZone::SetDescription(TileBaseSO* tile) {
  if (DescriptionInZoneUI* panel = Description(); panel && tile) panel->SetDescription(tile);
}

void UIZone::CloseDescription() {
  BuildingSystem* building = BuildingSystem::Instance;
  System::BuildingModule::TileModule* tool = building ? building->GetChangeTileModule() : nullptr;
  TileBaseSO* picked = tool ? tool->currentTileBaseSo.get() : nullptr;
  // Both are needed: the flag says that a pick is on, the tool says which style it is. With no
  // building system or tool the panel is simply hidden.
  if (isSelectFurniture && picked)
    SetDescription(picked);
  else
    HideDescription();
}

void UIZone::HideDescription() {
  if (DescriptionInZoneUI* panel = Description()) panel->Hide();
}

void UIZone::ScrollTo(zeve::RectTransform& target) {
  ::UI::ScrollListTo(Get(scrollRect, *this), Get(content, *this), target);
}

// ---- the eyedropper ----

bool UIZone::SelectTileButtonByCopy(const Grid::GridCellData& thisGridCellData) {
  TileBaseSO* style = CopiedStyle(thisGridCellData);
  if (!style) return false;
  // Fences share the wall tab, so anything that is not a floor is looked for there.
  const bool wall = style->tileType != TileType::Floor;
  ::UI::UITabDataBase* tab = wall ? static_cast<::UI::UITabDataBase*>(WallTab()) : FloorTab();
  if (!tab || uiZoneSlotTemplate.empty()) {
    // Built without its catalogue list (a bare app): the style is picked directly when offered.
    const LevelManageSO* catalogue = Catalogue();
    // There are no slots to search here, so the conditions ZoneOffer applies, unlocked and not the
    // farm's, are tested directly.
    if (catalogue && (!style->isUnlock || IsFarmStyle(*catalogue, *style))) {
      zeve::Log::Info("UIZone: " + style->name() + " is not on offer; nothing picked");
      return false;
    }
    SelectSpriteForZone(style);
    return true;
  }
  // Has to come before SlotOf, which finds only slots shown by the current fill; with the other
  // tab open the style would not be found.
  OpenTab(wall);
  SetInteractable(TabButton(wall), currentTypeButton);
  UIZoneSlot* slot = SlotOf(style);
  CustomButton* button = slot ? slot->Button() : nullptr;
  // A locked or farm style has no slot. The tab stays open, but the brush is not changed.
  if (!button) {
    zeve::Log::Info("UIZone: " + style->name() + " is not on offer; nothing picked");
    return false;
  }
  // Runs the slot's own click handler, so a copied style is picked just as a clicked one, with the
  // description showing the cell's variant that CopiedStyle has already set.
  button->onClick.Invoke();
  ScrollTo(button->rectTransform());
  return true;
}

}  // namespace Zone::UI
