/*
 * Fills the index's detail panel with one dish, farm piece, station, outfit part, furniture piece
 * or tile style at a time. Each Open method ignores null, restores the panel's place, fills its
 * widgets and uses ShowOnly to bring up its page. The slots are the choices on those pages: a
 * click stores or passes an index and calls back into the panel, which redraws. Outfit sprites are
 * loaded on demand and held until another part or page replaces them or the panel closes;
 * outfitGeneration_ lets a late load be recognised and ignored.
 */
#include "Scripts/UI/Phone/Index/DescriptionInIndex.h"

#include <algorithm>

#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Scripts/Building/UI/Farm/DescriptionInFarm.h"
#include "Scripts/Character/Employee/EmployeeManager.h"
#include "Scripts/Inventory/MenuManager.h"
#include "Scripts/Tessarets/EmployeeData/EmployeeAnimationPartData.h"
#include "Scripts/Tessarets/EmployeeData/EmployeeAppearanceSO.h"
#include "Scripts/Tessarets/EmployeeData/EmployeeOutfitMaterialSO.h"
#include "Scripts/Tessarets/EmployeeData/RecolorMaterial.h"
#include "Scripts/Tessarets/FoodData/BaseIngredientData.h"
#include "Scripts/Tessarets/FoodData/MenuCollection.h"
#include "Scripts/Tessarets/FoodData/MenuData.h"
#include "Scripts/Tessarets/FurnitureData/CarpetFurnitureSO.h"
#include "Scripts/Tessarets/FurnitureData/ChairSO.h"
#include "Scripts/Tessarets/FurnitureData/CookingCounterSO.h"
#include "Scripts/Tessarets/FurnitureData/DishDeliverSO.h"
#include "Scripts/Tessarets/FurnitureData/DoorSO.h"
#include "Scripts/Tessarets/FurnitureData/FloorDecorationSO.h"
#include "Scripts/Tessarets/FurnitureData/FoodDeliverSO.h"
#include "Scripts/Tessarets/FurnitureData/PreparationCounterSO.h"
#include "Scripts/Tessarets/FurnitureData/TableSO.h"
#include "Scripts/Tessarets/FurnitureData/WallDecorationSO.h"
#include "Scripts/Tessarets/FurnitureData/WindowSO.h"
#include "Scripts/Tessarets/LevelData/TileBaseSO.h"
#include "Scripts/Tessarets/Station/BaseStationInCookingZone.h"
#include "Scripts/Tessarets/Station/CookingStationDataSO.h"
#include "Scripts/UI/CustomUI/CustomButton.h"
#include "Scripts/UI/FurniturePopupManager/PopupText.h"
#include "Scripts/UI/Phone/Index/IndexPictures.h"
#include "Scripts/UI/Phone/Index/IndexTypePageButton.h"
#include "Scripts/UI/Phone/MenageMenu/IngredientImage.h"
#include "Scripts/UI/Phone/StationHoldButton.h"
#include "Scripts/UI/Phone/UIPhone.h"
#include "Scripts/UI/Phone/UapgradeStationUI/StationTimeText.h"

namespace UI::Index {
ZEVE_REGISTER_COMPONENT(DescriptionInIndex);
ZEVE_REGISTER_COMPONENT(ColorSelectFurnitureIndexSlot);
ZEVE_REGISTER_COMPONENT(ColorSelectStationIndexSlot);
ZEVE_REGISTER_COMPONENT(HairColorIndexSlot);

using Pictures::Get;
using Tessarets::EmployeeData::BodyPart;
using Tessarets::EmployeeData::EmployeeAnimationPartData;
using Tessarets::EmployeeData::EmployeeAppearanceSO;
using Tessarets::EmployeeData::OutfitMaterial;
using Tessarets::EmployeeData::RecolorMaterial;
using namespace Tessarets::FurnitureData;
using Tessarets::LevelData::TileBaseSO;
using Tessarets::LevelData::TileType;

namespace {
// Null is accepted, so a widget left unset in the scene is skipped.
void SetText(zeve::Text* text, const std::string& value) {
  if (text) text->SetText(value);
}
void SetShown(zeve::GameObject* go, bool shown) {
  if (go) go->SetActive(shown);
}
// The outfit tab's own appearance set comes first and the employee manager's is the fallback. The
// result is null when neither has one, so callers test it.
const EmployeeAppearanceSO* Looks(DescriptionInIndex& panel) {
  if (IndexOutfitPageButton* tab = Get(panel.outfitPageButton, panel))
    if (const EmployeeAppearanceSO* looks = tab->Appearance()) return looks;
  const EmployeeManager* staff = EmployeeManager::Instance;
  return staff ? staff->employeeAppearanceSo.get() : nullptr;
}
// A null material gives a null palette, the same value the colour methods use for swatch 0, the
// undyed picture.
const zeve::RecolorPalette* PaletteOf(const RecolorMaterial* material) { return material ? &material->palette : nullptr; }
}  // namespace

// --- palette choices ---

void ColorSelectFurnitureIndexSlot::Awake() {
  if (CustomButton* b = Button())
    b->onClick.Add([this] {
      // Decided at click time, because the same slot class serves both the furniture and the level
      // list and its data changes after binding.
      if (tileBaseSo)
        ClickChangeLevelColor();
      else
        ClickChangeFurnitureColor();
    });
}

// Makes this a level slot. furnitureSo is cleared so that just one of the two targets is set,
// since the click and the panel's search for the piece on show depend on which one it is.
void ColorSelectFurnitureIndexSlot::SetColorSelectLevelSprite(TileBaseSO* baseSo, int index) {
  furnitureSo = nullptr;
  tileBaseSo = baseSo;
  colorIndex = index;
  // An index outside the list passes an empty palette instead of reading past the end.
  if (baseSo && index >= 0 && index < static_cast<int>(baseSo->colorPaletteList.size()))
    SetPaletteColor(baseSo->colorPaletteList[static_cast<size_t>(index)].colors);
  else
    SetPaletteColor({});
  SetInteractButton(true);
  gameObject().SetActive(true);
}

void ColorSelectFurnitureIndexSlot::ClickChangeFurnitureColor() {
  FurnitureBaseSO* kind = furnitureSo.get();
  if (!kind) return;
  // Stored before the panel is told, because ChangeFurnitureColor compares the slots with
  // furnitureColorIndex to find the chosen one.
  kind->furnitureColorIndex = colorIndex;
  zeve::Log::Info("[ColorSelectFurnitureIndexSlot]Colour " + std::to_string(colorIndex) + " of " + kind->name());
  if (DescriptionInIndex* panel = Get(descriptionInIndex, *this)) panel->ChangeFurnitureColor();
}

void ColorSelectFurnitureIndexSlot::ClickChangeLevelColor() {
  if (!tileBaseSo) return;
  // Stored first here too: ChangeLevelColor reads currentColorIndex back to mark the chosen slot.
  tileBaseSo->currentColorIndex = colorIndex;
  zeve::Log::Info("[ColorSelectFurnitureIndexSlot]Colour " + std::to_string(colorIndex) + " of " + tileBaseSo->name());
  if (DescriptionInIndex* panel = Get(descriptionInIndex, *this)) panel->ChangeLevelColor();
}

// --- station looks ---

CustomButton* ColorSelectStationIndexSlot::Button() { return Get(customButton, *this); }

void ColorSelectStationIndexSlot::Awake() {
  if (CustomButton* b = Button()) b->onClick.Add([this] { ClickButton(); });
}

// Just stores what a click will pass on; ShowKitchen sets the label, background and visibility.
void ColorSelectStationIndexSlot::SetColorSelectFurnitureSprite(BaseStationInCookingZone* station, int index) {
  baseStation = station;
  colorIndex = index;
}

void ColorSelectStationIndexSlot::SetLevelText(const std::string& text) { SetText(Get(label, *this), text); }

void ColorSelectStationIndexSlot::SetColorBackground(zeve::Color color) {
  if (zeve::Image* background = Get(image, *this)) background->SetColor(color);
}

void ColorSelectStationIndexSlot::SetInteractButton(bool value) {
  if (CustomButton* b = Button()) b->SetInteractable(value);
}

// Opens the same station again with this look picked. That redraws the page, but ShowKitchen does
// not write the kind's furnitureColorIndex, so the pick is a preview.
void ColorSelectStationIndexSlot::ClickButton() {
  if (DescriptionInIndex* panel = Get(description, *this); panel && baseStation)
    panel->OpenKitchenDescription(baseStation, colorIndex);
}

// --- outfit swatches ---

CustomButton* HairColorIndexSlot::Button() { return Get(button, *this); }
DescriptionInIndex* HairColorIndexSlot::Panel() { return Get(description, *this); }

// Empties the button's whole click list. The Add methods below call it first, so a slot that is
// filled again for another part still answers a click once.
void HairColorIndexSlot::RemoveListenerToButton() {
  if (CustomButton* b = Button()) b->onClick.Clear();
}
void HairColorIndexSlot::AddClickHairColorToButton() {
  RemoveListenerToButton();
  if (CustomButton* b = Button()) b->onClick.Add([this] { ClickHairColor(); });
}
void HairColorIndexSlot::AddClickClothColorToButton() {
  RemoveListenerToButton();
  if (CustomButton* b = Button()) b->onClick.Add([this] { ClickClothColor(); });
}
void HairColorIndexSlot::AddClickHatColorToButton() {
  RemoveListenerToButton();
  if (CustomButton* b = Button()) b->onClick.Add([this] { ClickHatColor(); });
}
void HairColorIndexSlot::AddClickEyeColorToButton() {
  RemoveListenerToButton();
  if (CustomButton* b = Button()) b->onClick.Add([this] { ClickEyeColor(); });
}
void HairColorIndexSlot::ResetInteractableButton() {
  if (CustomButton* b = Button()) b->SetInteractable(true);
}
void HairColorIndexSlot::ClickHairColor() {
  // The panel already disables the hair swatch with this index, so the next line only confirms it.
  if (DescriptionInIndex* p = Panel()) p->SetHairColorMaterial(colorIndex);
  if (CustomButton* b = Button()) b->SetInteractable(false);
}
void HairColorIndexSlot::ClickClothColor() {
  // The panel first makes all outfit swatches clickable, and then this one is disabled. In the
  // other order the chosen swatch would end up clickable.
  if (DescriptionInIndex* p = Panel()) p->SetClothColorMaterial(colorIndex);
  if (CustomButton* b = Button()) b->SetInteractable(false);
}
void HairColorIndexSlot::ClickHatColor() {
  // Same order as for clothes: the panel enables the hat swatches, then this one is disabled.
  if (DescriptionInIndex* p = Panel()) p->SetHatColorMaterial(colorIndex);
  if (CustomButton* b = Button()) b->SetInteractable(false);
}
void HairColorIndexSlot::ClickEyeColor() {
  // The panel enables the eye swatches first, so this slot has to be disabled afterwards.
  if (DescriptionInIndex* p = Panel()) p->SetEyeColorMaterial(colorIndex);
  if (CustomButton* b = Button()) b->SetInteractable(false);
}
void HairColorIndexSlot::SetColor(zeve::Color color) {
  if (zeve::Image* swatch = Get(image, *this)) swatch->SetColor(color);
}

// --- the panel ---

void DescriptionInIndex::Awake() {
  // An unset panel still gets an entry, so that leftPositions_[i] keeps belonging to
  // leftUIPanels[i].
  for (auto& ref : leftUIPanels) {
    zeve::RectTransform* rt = Get(ref, *this);
    leftPositions_.push_back(rt ? rt->anchoredPosition() : zeve::Vector2{0, 0});
  }
  // Station slots reach the panel through this link; without it a click on them does nothing.
  for (auto& ref : colorSelectStationIndexList)
    if (auto* slot = Get(ref, *this)) slot->description = this;
  // Without this link a click would store the colour but redraw nothing.
  for (auto* list : {&changeFurnitureColorSlotList, &changeLevelColorSlotList})
    for (auto& ref : *list)
      if (auto* slot = Get(ref, *this)) slot->descriptionInIndex = this;
  // The hair swatches are a fixed list that does not depend on the part, so they are set up once
  // here; the other swatches are filled each time a part is shown.
  SetHairColorSlot();
}

void DescriptionInIndex::OnDestroy() { ReleaseOutfitPart(); }

bool DescriptionInIndex::IsShown() const { return gameObject().activeSelf(); }

// Puts the panel, its background and the left panels back where they were recorded. The Open
// methods call it before they fill their page.
void DescriptionInIndex::SetFullscreenPanelOffset() {
  zeve::RectTransform* rect = Get(panelRect, *this);
  // Recorded once, and ahead of the early return, so the position is kept even if the first call
  // comes in fullscreen or left mode. Recording again later could store a place the panel was
  // moved to.
  if (rect && !recorded_) {
    recorded_ = true;
    recordedPosition_ = rect->anchoredPosition();
  }
  const UIPhone* phone = UIPhone::Instance;
  // In these two modes the current positions are kept.
  if (phone && (phone->isFullscreenMode || phone->isLeftUI)) return;
  if (zeve::GameObject* bg = Get(background, *this)) {
    bg->transform().localScale = {1, 1, 1};
    bg->SetActive(true);
  }
  if (rect) rect->SetAnchoredPosition(recordedPosition_);
  // The second bound matters if this runs before Awake, when leftPositions_ is still empty.
  for (size_t i = 0; i < leftUIPanels.size() && i < leftPositions_.size(); ++i)
    if (zeve::RectTransform* rt = Get(leftUIPanels[i], *this)) rt->SetAnchoredPosition(leftPositions_[i]);
}

// Switches all six pages on each call, so the page shown before goes away without the callers
// knowing which it was, and then activates the panel itself.
void DescriptionInIndex::ShowOnly(Page page) {
  SetShown(Get(recipePage, *this), page == Page::Recipe);
  SetShown(Get(farmPage, *this), page == Page::Farm);
  SetShown(Get(kitchenPage, *this), page == Page::Kitchen);
  SetShown(Get(outfitPage, *this), page == Page::Outfit);
  SetShown(Get(furniturePage, *this), page == Page::Furniture);
  SetShown(Get(levelPage, *this), page == Page::Level);
  // The outfit sprites are needed on that page alone, so opening any other page gives them back.
  if (page != Page::Outfit) ReleaseOutfitPart();
  gameObject().SetActive(true);
}

// Closing also gives back the outfit part, so opening the same part later loads it again.
void DescriptionInIndex::CloseDescription() {
  gameObject().SetActive(false);
  ReleaseOutfitPart();
}

// Ends the panel's hold on the current part. It may be called with nothing held: the generation
// still moves on, but nothing is unloaded, so each load is given back at most once.
void DescriptionInIndex::ReleaseOutfitPart() {
  ++outfitGeneration_;  // a load still under way shows nothing
  // The fields are copied and cleared before the unload call, so code run by that call finds the
  // panel already empty.
  EmployeeAnimationPartData* part = animationPartData;
  const bool held = outfitHeld_;
  outfitHeld_ = false;
  animationPartData = nullptr;
  if (part && held) part->UnloadAssetReference(this, nullptr);
}

std::string DescriptionInIndex::StationTimeText(float seconds) { return SignedStationTime(seconds, true); }

bool DescriptionInIndex::SwatchColor(const std::string& materialName, zeve::Color& out) {
  return Tessarets::EmployeeData::SwatchColorOf(materialName, out);
}

// Dish page.
void DescriptionInIndex::OpenRecipeDescription(MenuData* menuData) {
  if (!menuData) return;
  SetFullscreenPanelOffset();
  zeve::Image* picture = Get(menuImage, *this);
  zeve::Image* back = Get(backgroundMenuImage, *this);
  if (menuData->isUnlock) {
    if (picture) {
      picture->SetSprite(menuData->bigFoodSprite);
      // Undoes the SetEnabled(false) that a locked dish shown earlier left on the image.
      picture->SetEnabled(true);
    }
    const MenuManager* menus = MenuManager::Instance;
    const MenuCollection* catalogue = menus ? menus->menuForSell.get() : nullptr;
    // Index into bigFoodBackground: Large is 0, Medium 1 and any other size 2. If the list is
    // shorter than that, the background stays as it was.
    const size_t size = menuData->backgroundSize == MenuBackGroundSize::Large    ? 0
                        : menuData->backgroundSize == MenuBackGroundSize::Medium ? 1
                                                                                 : 2;
    if (back && catalogue && size < catalogue->bigFoodBackground.size()) back->SetSprite(catalogue->bigFoodBackground[size]);
  } else {
    if (back) back->SetSprite(lockMenuSprite);
    if (picture) picture->SetEnabled(false);
  }
  SetText(Get(titleText, *this), menuData->menuName.ToString());
  CookingStationDataSO* station = menuData->cookingStationDataSo.get();
  if (StationHoldButton* label = Get(stationHoldButton, *this)) {
    label->SetStation(station);
    label->SetKitchenTint({1, 1, 1, 1}, ingredientNotAvailableColor);
    label->gameObject().SetActive(true);
  }
  SetText(Get(priceText, *this), std::to_string(menuData->GetCurrentPrice()));
  // A station quicker than the dish reads as no time at all, never as a negative one.
  const float duration = menuData->cookDuration + (station ? station->GetInteractDuration() : 0.f);
  // The station's duration is a signed change to the dish's own: a dish of 10 s at a station
  // giving -1.5 passes 8.5 on.
  SetText(Get(durationText, *this), PopupText::TimeSpan(duration));
  if (station) {
    // A dish that needs a level above the station's maximum cannot come from upgrading, so the
    // quest text stands in. With maxLevel 5, level 6 shows the quest text and level 3 shows the
    // station's name and " Lv.3".
    const int level = station->GetUnlockMenuLevel(menuData);
    SetText(Get(unlockFromText, *this), station->maxLevel < level
                                            ? questString.ToString()
                                            : station->furnitureName.ToString() + " Lv." + std::to_string(level));
  } else {
    SetText(Get(unlockFromText, *this), questString.ToString());
  }
  // Runs over the slots, not the ingredients: with five slots and three ingredients the last two
  // slots are hidden, and ingredients beyond the last slot are not drawn.
  for (size_t i = 0; i < ingredientImageList.size(); ++i) {
    IngredientImage* slot = Get(ingredientImageList[i], *this);
    if (!slot) continue;
    BaseIngredientData* ingredient = i < menuData->ingredients.size() ? menuData->ingredients[i].get() : nullptr;
    slot->gameObject().SetActive(ingredient != nullptr);
    if (!ingredient) continue;
    const bool available = ingredient->IsAvailable(1);
    slot->SetMissing(!available);
    slot->SetIngredientImage(ingredient, available ? zeve::Color{1, 1, 1, 1} : ingredientNotAvailableColor);
  }
  // Comes last, so the page is already filled when it appears.
  ShowOnly(Page::Recipe);
}

// Farm page: the farm app's own panel draws the crop or animal.
void DescriptionInIndex::OpenFarmDescription(FurnitureBaseSO* furniture) {
  if (!furniture) return;
  SetFullscreenPanelOffset();
  SetText(Get(titleText, *this), furniture->furnitureName.ToString());
  ShowOnly(Page::Farm);
  // Runs after ShowOnly, so the farm page is already active when its own panel gets the furniture.
  if (UI::Farm::DescriptionInFarm* farm = Get(farmDescription, *this)) farm->SetDescription(nullptr, furniture);
}

// Kitchen page.
void DescriptionInIndex::OpenKitchenDescription(BaseStationInCookingZone* baseStation) {
  // -1 is a placeholder: with fromLook false, pickedLook is not read.
  ShowKitchen(baseStation, -1, false);
}

void DescriptionInIndex::OpenKitchenDescription(BaseStationInCookingZone* baseStation, int colorIndex) {
  ShowKitchen(baseStation, colorIndex, true);
}

// Serves both OpenKitchenDescription overloads. With fromLook false the page is opened afresh,
// with the kind's current picture, the station icon and the slot numerals. With true a look slot
// was pressed: the picture is that look's sprite, and icon and numerals stay as they are.
void DescriptionInIndex::ShowKitchen(BaseStationInCookingZone* station, int pickedLook, bool fromLook) {
  if (!station) return;
  SetFullscreenPanelOffset();
  FurnitureBaseSO* kind = station->furnitureBaseSo.get();
  SetText(Get(titleText, *this), kind ? kind->furnitureName.ToString() : station->furnitureName.ToString());
  // Stays null when there is no kind or the picked look is out of range, and ShowNative gets that
  // null.
  const zeve::Sprite* picture = nullptr;
  if (kind) {
    if (!fromLook)
      picture = kind->GetSpriteByIndex();
    else if (pickedLook >= 0 && pickedLook < static_cast<int>(kind->furnitureSpriteList.size()))
      picture = kind->furnitureSpriteList[static_cast<size_t>(pickedLook)];
  }
  Pictures::ShowNative(Get(kitchenStationImage, *this), picture);
  if (!fromLook)
    if (zeve::Image* icon = Get(kitchenStationIconImage, *this)) icon->SetSprite(station->stationUISprite);
  // Both forms are signed: a station that quickens its dishes reads "-1.50s", one that slows them "0.50s".
  SetText(Get(cookDurationText, *this), StationTimeText(station->GetInteractDuration()));

  // All look slots are hidden first and the loop below shows those in use, so a station without
  // looks leaves none from the last one.
  for (auto& ref : colorSelectStationIndexList)
    if (ColorSelectStationIndexSlot* slot = Get(ref, *this)) slot->gameObject().SetActive(false);
  // dynamic_cast of a null pointer gives null, so a station without a kind simply does not count
  // as a counter.
  const bool counter = dynamic_cast<CookingCounterSO*>(kind) || dynamic_cast<PreparationCounterSO*>(kind);
  // A single sprite leaves nothing to choose, so no slots are shown for it.
  if (kind && counter && kind->furnitureSpriteList.size() > 1) {
    static const char* const kRoman[] = {"I", "II", "III", "IV", "V"};
    const size_t looks = std::min(kind->furnitureSpriteList.size(), colorSelectStationIndexList.size());
    for (size_t i = 0; i < looks; ++i) {
      ColorSelectStationIndexSlot* slot = Get(colorSelectStationIndexList[i], *this);
      if (!slot) continue;
      bool open = true;
      // Look 0 needs no upgrade; look i needs entry i - 1 of upgradeKitchen. With entries 2 and 4
      // at level 3, look 1 is open (3 >= 2), look 2 is closed (3 < 4) and look 3 has no entry, so
      // it is closed too.
      if (i > 0) open = i - 1 < station->upgradeKitchen.size() && station->level >= station->upgradeKitchen[i - 1];
      slot->SetColorBackground(open ? colorSelectStationActiveColor : colorSelectStationInactiveColor);
      if (CustomButton* b = slot->Button()) b->gameObject().SetActive(open);
      // The numeral table has five entries; a sixth slot keeps the label it has.
      if (!fromLook && i < 5) slot->SetLevelText(kRoman[i]);
      slot->SetColorSelectFurnitureSprite(station, static_cast<int>(i));
      slot->SetInteractButton(true);
      slot->gameObject().SetActive(true);
    }
    // The look on show is made unclickable after the loop has enabled all slots in use. Testing
    // against looks keeps the index inside both the sprite list and the slot list.
    const int marked = fromLook ? pickedLook : kind->furnitureColorIndex;
    if (marked >= 0 && marked < static_cast<int>(looks))
      if (ColorSelectStationIndexSlot* slot = Get(colorSelectStationIndexList[static_cast<size_t>(marked)], *this))
        slot->SetInteractButton(false);
  }
  ShowOnly(Page::Kitchen);
}

// Outfit page.
int DescriptionInIndex::RealIndex(EmployeeAnimationPartData* part, int bodyPart) const {
  // Looks resolves a scene reference, which needs a non-const panel, hence the cast. With no
  // appearance data or no part the index falls back to 0.
  const EmployeeAppearanceSO* looks = Looks(const_cast<DescriptionInIndex&>(*this));
  if (!looks || !part) return 0;
  return looks->GetRealClothIndex(static_cast<BodyPart>(bodyPart), looks->GetBodyPartIndex(*part));
}

// Shows the page at once and the pictures when the part's sprites are there: a part not yet held
// is loaded first, and a held part whose sprites are ready is drawn straight away.
void DescriptionInIndex::OpenOutfitDescription(EmployeeAnimationPartData* employeePartData) {
  if (!employeePartData) return;
  SetFullscreenPanelOffset();
  // Another part lets go of the one shown before: the panel holds one part at a time.
  if (animationPartData != employeePartData) ReleaseOutfitPart();
  ShowOnly(Page::Outfit);
  // Each opening takes a new number and its callback keeps a copy. If part A opens as 4, opening
  // part B releases A (5) and takes 6, so A's late load finds 6 instead of 4 and draws nothing.
  const unsigned generation = ++outfitGeneration_;
  const bool alreadyHeld = outfitHeld_;
  animationPartData = employeePartData;
  // Set before the load starts, so that a release during the load also gives the reference back.
  if (!alreadyHeld) outfitHeld_ = true;
  // The load can finish after the panel is destroyed, so the callbacks hold a Ref and test it.
  zeve::Ref<DescriptionInIndex> self(this);
  auto shown = [self, generation](bool ok) {
    DescriptionInIndex* panel = self.get();
    if (!ok || !panel || panel->outfitGeneration_ != generation) return;  // failed or stale: pictures stay
    panel->ShowOutfitPictures();
  };
  if (alreadyHeld) {
    if (employeePartData->partSprites()) shown(true);
    return;
  }
  employeePartData->LoadAssetReference(this, [self, employeePartData, shown](bool ok) {
    // The flag is cleared only while the panel still has this part. After a switch it belongs to
    // the newer part, whose reference would otherwise not be given back.
    DescriptionInIndex* panel = self.get();
    // A failed load holds nothing, so nothing is given back for it.
    if (!ok && panel && panel->animationPartData == employeePartData) panel->outfitHeld_ = false;
    shown(ok);
  });
}

// Draws the loaded part according to its body part: hair has a back and a front picture, the
// others a front one alone. Title, swatches and colour panel follow. backSprite_ and frontSprite_
// keep the undyed frames, from which the colour methods work.
void DescriptionInIndex::ShowOutfitPictures() {
  EmployeeAnimationPartData* part = animationPartData;
  if (!part) return;
  const zeve::SpriteLibrary* library = part->partSprites();
  const BodyPart bodyPart = EmployeeAppearanceSO::GetBodyPart(*part);
  zeve::Image* front = Get(frontBodyPartImage, *this);
  zeve::Image* back = Get(bodyPartImage, *this);
  // Sets all four colour panels in one call, so the one for the part shown before is hidden.
  auto panels = [this](bool hair, bool eye, bool outfit, bool hat) {
    SetShown(Get(hairColorPanel, *this), hair);
    SetShown(Get(eyeColorPanel, *this), eye);
    SetShown(Get(outfitColorPanel, *this), outfit);
    SetShown(Get(hatColorPanel, *this), hat);
  };
  // A body has no picture or colours on this page, so what is there stays unchanged.
  if (bodyPart == BodyPart::Body) return;
  if (bodyPart == BodyPart::Hair) {
    SetText(Get(titleText, *this), hairStyleString.ToString());
    backSprite_ = Pictures::IdleFrame(library, "BackHair");
    frontSprite_ = Pictures::IdleFrame(library, "Hair");
    Pictures::ShowNative(back, backSprite_);
    Pictures::ShowNative(front, frontSprite_);
    if (front) front->SetEnabled(true);
    // The hair colour is kept from one style to the next and put on the new one here. It has to
    // follow the sprite assignments above, since it recolours those frames. Clothes, faces and
    // hats start from their default colour instead.
    SetHairColorMaterial(hairColorIndex);
    panels(true, false, false, false);
    return;
  }
  // Anything that is not cloth or face is treated as a hat, as in the last branch below.
  const char* category = bodyPart == BodyPart::Cloth ? "Cloth" : bodyPart == BodyPart::Face ? "Face" : "Hat";
  // These parts have no back picture, so the frame of an earlier hair style is dropped.
  backSprite_ = nullptr;
  frontSprite_ = Pictures::IdleFrame(library, category);
  Pictures::ShowNative(front, frontSprite_);
  if (front) front->SetEnabled(true);
  if (back) back->SetEnabled(false);
  if (bodyPart == BodyPart::Cloth) {
    SetText(Get(titleText, *this), outfitString.ToString());
    SetOutfitColorSlot(part);
    panels(false, false, true, false);
  } else if (bodyPart == BodyPart::Face) {
    SetText(Get(titleText, *this), faceString.ToString());
    SetEyeColorSlot(part);
    panels(false, true, false, false);
  } else {
    SetText(Get(titleText, *this), hatString.ToString());
    SetHatColorSlot(part);
    panels(false, false, false, true);
  }
}

// Recolours the stored plain frame, not the picture on show, so picking one colour after another
// does not pile dyes on each other. A null palette is passed on for the undyed look.
void DescriptionInIndex::SetFrontMaterial(const zeve::RecolorPalette* palette) {
  if (zeve::Image* front = Get(frontBodyPartImage, *this); front && frontSprite_)
    front->SetSprite(Pictures::Recolored(frontSprite_, palette));
}

// Gives slot i the colour index i, which is also the index of its hair material, and binds its
// click. Called from Awake.
void DescriptionInIndex::SetHairColorSlot() {
  const EmployeeAppearanceSO* looks = Looks(*this);
  for (size_t i = 0; i < hairColorIndexSlots.size(); ++i) {
    HairColorIndexSlot* slot = Get(hairColorIndexSlots[i], *this);
    if (!slot) continue;
    slot->SetDescriptionInIndex(this);
    slot->SetColorIndex(static_cast<int>(i));
    // Swatch 0 takes the dye off again; the others show their colour when the name carries one.
    slot->AddClickHairColorToButton();
    // Without appearance data the swatches keep their scene colours, but they are already bound
    // and can be clicked.
    if (i == 0 || !looks) continue;
    const RecolorMaterial* material = looks->GetHairMaterialUI(static_cast<int>(i));
    zeve::Color colour;
    if (material && SwatchColor(material->name(), colour)) slot->SetColor(colour);
  }
}

// Applies a hair colour to the pictures, the swatches and the outfit tab. The index is stored even
// when no hair is on show, so the next hair style opened takes it.
void DescriptionInIndex::SetHairColorMaterial(int colorIndex) {
  hairColorIndex = colorIndex;
  const EmployeeAppearanceSO* looks = Looks(*this);
  const zeve::RecolorPalette* palette =
      colorIndex != 0 && looks ? PaletteOf(looks->GetHairMaterialUI(colorIndex)) : nullptr;
  // The front image is shared by all parts, so it is touched only while a hair style is on show;
  // otherwise a hat or face would take the hair dye.
  if (animationPartData && EmployeeAppearanceSO::GetBodyPart(*animationPartData) == BodyPart::Hair) {
    if (zeve::Image* back = Get(bodyPartImage, *this); back && backSprite_)
      back->SetSprite(Pictures::Recolored(backSprite_, palette));
    SetFrontMaterial(palette);
  }
  // Disables the chosen swatch and enables the rest in one pass, so exactly the current colour
  // cannot be pressed.
  for (size_t i = 0; i < hairColorIndexSlots.size(); ++i)
    if (HairColorIndexSlot* slot = Get(hairColorIndexSlots[i], *this))
      if (CustomButton* b = slot->Button()) b->SetInteractable(static_cast<int>(i) != colorIndex);
  // The tab gets the index on each call, 0 included, and also when ShowOutfitPictures applies the
  // stored colour again.
  if (IndexOutfitPageButton* tab = Get(outfitPageButton, *this)) tab->ChangeHairMaterial(colorIndex);
}

// Copies the template until the list holds amount slots, and does not shrink it. With three slots,
// an amount of 5 adds two and an amount of 2 adds none; SetColorSlots hides the surplus.
void DescriptionInIndex::GrowSlots(std::vector<zeve::Ref<HairColorIndexSlot>>& slots, zeve::GameObject* parent,
                                   int amount) {
  HairColorIndexSlot* templ = Get(colorSlotTemplate, *this);
  if (!templ) return;
  while (static_cast<int>(slots.size()) < amount) {
    zeve::GameObject* copy = zeve::SceneManager::Instantiate(templ->gameObject(), parent ? parent : &gameObject());
    HairColorIndexSlot* slot = copy ? copy->GetComponent<HairColorIndexSlot>() : nullptr;
    // The list did not grow, so going on would repeat the loop without end.
    if (!slot) return;
    slot->SetDescriptionInIndex(this);
    slots.emplace_back(slot);
  }
}

void DescriptionInIndex::CreateOutfitSlot(int amount) { GrowSlots(outfitColorIndexSlots, Get(outfitColorPanel, *this), amount); }
void DescriptionInIndex::CreateHatSlot(int amount) { GrowSlots(hatColorIndexSlots, Get(hatColorPanel, *this), amount); }

// Fills the swatches for clothes or hats, which differ only in the lookup, the slot list and the
// click handler.
void DescriptionInIndex::SetColorSlots(std::vector<zeve::Ref<HairColorIndexSlot>>& slots, bool hat,
                                       EmployeeAnimationPartData* part) {
  const EmployeeAppearanceSO* looks = Looks(*this);
  const auto* materials = looks ? looks->employeeOutfitMaterialSo.get() : nullptr;
  // Kept for later clicks: the Set...ColorMaterial methods look up their material with this index,
  // so it must come from the part on show.
  outfitRealIndex_ = RealIndex(part, static_cast<int>(hat ? BodyPart::Hat : BodyPart::Cloth));
  const OutfitMaterial* set = !materials ? nullptr
                              : hat      ? materials->GetHatOutfitMaterial(outfitRealIndex_)
                                         : materials->GetOutfitOutfitMaterial(outfitRealIndex_);
  // One more than the materials, because slot 0 is the default colour: four materials give five
  // slots, and slot i uses material i - 1. Without a set the count is 0 and all slots are hidden.
  const int count = set ? static_cast<int>(set->uiMaterialList.size()) + 1 : 0;
  if (hat)
    CreateHatSlot(count);
  else
    CreateOutfitSlot(count);
  for (size_t i = 0; i < slots.size(); ++i) {
    HairColorIndexSlot* slot = slots[i].get();
    if (!slot) continue;
    const bool shown = static_cast<int>(i) < count;
    slot->gameObject().SetActive(shown);
    // Past this point count is above 0, which is possible only with a set, so set can be used
    // below without a test.
    if (!shown) continue;
    slot->SetColorIndex(static_cast<int>(i));
    // Slots are reused from part to part, and the one chosen for the last part is still disabled.
    slot->ResetInteractableButton();
    if (hat)
      slot->AddClickHatColorToButton();
    else
      slot->AddClickClothColorToButton();
    zeve::Color colour;
    if (i == 0) {
      zeve::Color32 parsed;
      // A code that does not parse leaves the swatch's colour as it was.
      if (zeve::ParseHexColor(set->defaultColorCode, parsed)) slot->SetColor(parsed.ToColor());
    } else if (const RecolorMaterial* m = set->uiMaterialList[i - 1].get(); m && SwatchColor(m->name(), colour)) {
      slot->SetColor(colour);
    }
  }
  // The part has just been drawn undyed, so the default swatch starts as the chosen one.
  if (count > 0 && !slots.empty() && slots[0])
    if (CustomButton* b = slots[0]->Button()) b->SetInteractable(false);
}

void DescriptionInIndex::SetOutfitColorSlot(EmployeeAnimationPartData* part) { SetColorSlots(outfitColorIndexSlots, false, part); }
void DescriptionInIndex::SetHatColorSlot(EmployeeAnimationPartData* part) { SetColorSlots(hatColorIndexSlots, true, part); }

void DescriptionInIndex::SetClothColorMaterial(int colorIndex) {
  zeve::Log::Info("SetClothColorMaterial");
  const EmployeeAppearanceSO* looks = Looks(*this);
  const auto* materials = looks ? looks->employeeOutfitMaterialSo.get() : nullptr;
  // Index 0 or absent material data gives the undyed frame. The loop below enables all swatches,
  // and ClickClothColor then disables the one pressed.
  SetFrontMaterial(colorIndex != 0 && materials ? PaletteOf(materials->GetOutfitUIMaterial(outfitRealIndex_, colorIndex)) : nullptr);
  for (auto& slot : outfitColorIndexSlots)
    if (slot) slot->ResetInteractableButton();
}

void DescriptionInIndex::SetHatColorMaterial(int colorIndex) {
  zeve::Log::Info("SetHatColorMaterial");
  const EmployeeAppearanceSO* looks = Looks(*this);
  const auto* materials = looks ? looks->employeeOutfitMaterialSo.get() : nullptr;
  // outfitRealIndex_ is a hat index here, because SetHatColorSlot set it when the hat was drawn.
  SetFrontMaterial(colorIndex != 0 && materials ? PaletteOf(materials->GetHatUIMaterial(outfitRealIndex_, colorIndex)) : nullptr);
  for (auto& slot : hatColorIndexSlots)
    if (slot) slot->ResetInteractableButton();
}

// Fills the eye swatches by the same count rule as SetColorSlots, but these slots are placed in
// the scene and are not copied: with six colours and four slots the last two colours are not
// offered.
void DescriptionInIndex::SetEyeColorSlot(EmployeeAnimationPartData* part) {
  const EmployeeAppearanceSO* looks = Looks(*this);
  const auto* materials = looks ? looks->employeeOutfitMaterialSo.get() : nullptr;
  outfitRealIndex_ = RealIndex(part, static_cast<int>(BodyPart::Face));
  const OutfitMaterial* set = materials ? materials->GetEyeOutfitMaterial(outfitRealIndex_) : nullptr;
  const int count = set ? static_cast<int>(set->uiMaterialList.size()) + 1 : 0;
  for (size_t i = 0; i < eyeColorIndexSlots.size(); ++i) {
    HairColorIndexSlot* slot = Get(eyeColorIndexSlots[i], *this);
    if (!slot) continue;
    const bool shown = static_cast<int>(i) < count;
    slot->gameObject().SetActive(shown);
    if (!shown) continue;
    // Scene slots do not pass through GrowSlots, so they get their link to the panel here.
    slot->SetDescriptionInIndex(this);
    slot->SetColorIndex(static_cast<int>(i));
    slot->ResetInteractableButton();
    slot->AddClickEyeColorToButton();
    zeve::Color colour;
    if (i == 0) {
      zeve::Color32 parsed;
      if (zeve::ParseHexColor(set->defaultColorCode, parsed)) slot->SetColor(parsed.ToColor());
    } else if (const RecolorMaterial* m = set->uiMaterialList[i - 1].get(); m && SwatchColor(m->name(), colour)) {
      slot->SetColor(colour);
    }
  }
  // Also runs when count is 0; slot 0 is hidden then, so the change is not seen.
  if (!eyeColorIndexSlots.empty())
    if (HairColorIndexSlot* first = Get(eyeColorIndexSlots[0], *this))
      if (CustomButton* b = first->Button()) b->SetInteractable(false);
}

void DescriptionInIndex::SetEyeColorMaterial(int colorIndex) {
  zeve::Log::Info("SetEyeColorMaterial");
  const EmployeeAppearanceSO* looks = Looks(*this);
  const auto* materials = looks ? looks->employeeOutfitMaterialSo.get() : nullptr;
  // The face index stored by SetEyeColorSlot selects the material set, and index 0 brings back the
  // undyed face.
  SetFrontMaterial(colorIndex != 0 && materials ? PaletteOf(materials->GetEyeUIMaterial(outfitRealIndex_, colorIndex)) : nullptr);
  for (auto& ref : eyeColorIndexSlots)
    if (HairColorIndexSlot* slot = Get(ref, *this)) slot->ResetInteractableButton();
}

// Furniture page.
void DescriptionInIndex::DrawFurniturePicture(FurnitureBaseSO* kind) {
  zeve::Image* picture = Get(furnitureImage, *this);
  Pictures::ShowNative(picture, kind ? kind->GetSpriteByIndex() : nullptr);
  // Placed on each call because one image serves all furniture; a floor decoration's offset would
  // otherwise stay on for the next piece.
  if (picture)
    Pictures::Place(&picture->gameObject(),
                    dynamic_cast<FloorDecorationSO*>(kind) ? floorDecorationLocalPosition : zeve::Vector3{0, 0, 0});
}

// Takes title and kind icon from the class of the furniture, then draws its picture, the icon for
// where it can be placed and one colour slot per palette.
void DescriptionInIndex::OpenFurnitureDescription(FurnitureBaseSO* furnitureSo) {
  if (!furnitureSo) return;
  SetFullscreenPanelOffset();
  const zeve::LocalizedString* label = nullptr;
  const zeve::Sprite* icon = nullptr;
  // Sets text and icon together, so the two cannot come from different kinds. Only addresses are
  // kept, and the strings are members that outlive the call.
  auto kindIs = [&](const zeve::LocalizedString& text, const zeve::Sprite* sprite) {
    label = &text;
    icon = sprite;
  };
  // The first match wins, so a class derived from another one in this chain has to be tested
  // before its base.
  if (dynamic_cast<DoorSO*>(furnitureSo))
    kindIs(doorsString, doorsSprite);
  else if (dynamic_cast<DishDeliverSO*>(furnitureSo) || dynamic_cast<FoodDeliverSO*>(furnitureSo))
    kindIs(deliverStationsString, deliversSprite);
  else if (dynamic_cast<TableSO*>(furnitureSo))
    kindIs(tablesString, tablesSprite);
  else if (dynamic_cast<ChairSO*>(furnitureSo))
    kindIs(chairsString, chairsSprite);
  else if (dynamic_cast<CarpetFurnitureSO*>(furnitureSo))
    kindIs(carpetsString, carpetsSprite);
  else if (dynamic_cast<WindowSO*>(furnitureSo))
    kindIs(windowsString, windowsSprite);
  else if (dynamic_cast<WallDecorationSO*>(furnitureSo))
    kindIs(wallString, wallSprite);
  else if (auto* decoration = dynamic_cast<FloorDecorationSO*>(furnitureSo)) {
    // The sub-type goes before the decoration type: a plant marked as Light reads as lighting, not
    // as a plant.
    if (decoration->subFurnitureType == SubFurnitureType::Light)
      kindIs(lightingString, lightingSprite);
    else if (decoration->subFurnitureType == SubFurnitureType::Animation)
      kindIs(fountainString, fountainSprite);
    else if (decoration->floorDecorationType == FloorDecorationType::Ceramic)
      kindIs(decorativeString, decorativeSprite);
    else if (decoration->floorDecorationType == FloorDecorationType::Cabinet)
      kindIs(shelvesString, shelvesSprite);
    else if (decoration->floorDecorationType == FloorDecorationType::Plant)
      kindIs(plantsString, plantsSprite);
  }
  // A piece that matches no kind keeps the title and icon already on the panel.
  if (label) {
    SetText(Get(titleText, *this), label->ToString());
    if (zeve::Image* kindIcon = Get(furnitureIcon, *this)) kindIcon->SetSprite(icon);
  }
  DrawFurniturePicture(furnitureSo);
  if (zeve::Image* placing = Get(furniturePlacingIcon, *this)) {
    // Doors and both delivery stations get the icon for floor and wall, windows and wall
    // decorations the wall icon, and the rest the floor icon.
    const bool both = dynamic_cast<DoorSO*>(furnitureSo) || dynamic_cast<DishDeliverSO*>(furnitureSo) ||
                      dynamic_cast<FoodDeliverSO*>(furnitureSo);
    const bool wall = dynamic_cast<WindowSO*>(furnitureSo) || dynamic_cast<WallDecorationSO*>(furnitureSo);
    placing->SetSprite(both ? bothPlacingSprite : wall ? wallPlacingSprite : floorPlacingSprite);
  }
  const size_t palettes = furnitureSo->colorPaletteList.size();
  for (size_t i = 0; i < changeFurnitureColorSlotList.size(); ++i) {
    ColorSelectFurnitureIndexSlot* slot = Get(changeFurnitureColorSlotList[i], *this);
    if (!slot) continue;
    // Cleared for all slots, because a click takes the level path whenever tileBaseSo is set.
    slot->tileBaseSo = nullptr;
    if (i < palettes) {
      slot->SetColorSelectFurnitureSprite(furnitureSo, static_cast<int>(i));
      // The colour in use cannot be picked again: with furnitureColorIndex 1, slot 1 is disabled
      // and slots 0 and 2 can be pressed.
      slot->SetInteractButton(static_cast<int>(i) != furnitureSo->furnitureColorIndex);
    } else {
      // Surplus slots forget the piece they held before, so the search in ChangeFurnitureColor
      // cannot find an old one.
      slot->furnitureSo = nullptr;
      slot->gameObject().SetActive(false);
    }
  }
  ShowOnly(Page::Furniture);
}

// Redraws after a slot has stored a new colour. It works on the piece picked in the furniture tab,
// or without one on the piece the slots hold.
void DescriptionInIndex::ChangeFurnitureColor() {
  IndexFurniturePageButton* tab = Get(furniturePageButton, *this);
  FurnitureBaseSO* kind = tab ? tab->pickFurnitureBaseSo() : nullptr;
  // OpenFurnitureDescription leaves each slot with the piece on show or with none, so the first
  // one found is enough.
  if (!kind)
    for (auto& ref : changeFurnitureColorSlotList)
      if (ColorSelectFurnitureIndexSlot* slot = Get(ref, *this); slot && slot->furnitureSo.get()) {
        kind = slot->furnitureSo.get();
        break;
      }
  if (!kind) return;
  DrawFurniturePicture(kind);
  // Moves the disabled mark to the new colour. Hidden slots have no palette behind them and are
  // skipped.
  for (auto& ref : changeFurnitureColorSlotList)
    if (ColorSelectFurnitureIndexSlot* slot = Get(ref, *this); slot && slot->gameObject().activeSelf())
      slot->SetInteractButton(slot->colorIndex != kind->furnitureColorIndex);
  if (tab) tab->SetDataToButton();
}

// Level page.
void DescriptionInIndex::OpenLevelDescription(TileBaseSO* tileBaseSo) {
  if (!tileBaseSo) return;
  SetFullscreenPanelOffset();
  // Any type other than Wall or Floor is titled as a fence.
  const zeve::LocalizedString& title = tileBaseSo->tileType == TileType::Wall    ? wallpaperString
                                       : tileBaseSo->tileType == TileType::Floor ? tileString
                                                                                 : fenceString;
  SetText(Get(titleText, *this), title.ToString());
  Pictures::ShowNative(Get(levelImage, *this), tileBaseSo->GetCurrentLevelSprite());
  const size_t palettes = tileBaseSo->colorPaletteList.size();
  for (size_t i = 0; i < changeLevelColorSlotList.size(); ++i) {
    ColorSelectFurnitureIndexSlot* slot = Get(changeLevelColorSlotList[i], *this);
    if (!slot) continue;
    if (i < palettes) {
      slot->SetColorSelectLevelSprite(tileBaseSo, static_cast<int>(i));
      // Has to follow SetColorSelectLevelSprite, which makes the slot clickable; before it, the
      // mark on the current colour would be lost.
      slot->SetInteractButton(static_cast<int>(i) != tileBaseSo->currentColorIndex);
    } else {
      // Keeps the search in ChangeLevelColor from finding a style shown earlier.
      slot->tileBaseSo = nullptr;
      slot->gameObject().SetActive(false);
    }
  }
  ShowOnly(Page::Level);
}

// The level page's counterpart of ChangeFurnitureColor, called once a slot has stored
// currentColorIndex in the style.
void DescriptionInIndex::ChangeLevelColor() {
  IndexLevelPageButton* tab = Get(levelPageButton, *this);
  TileBaseSO* style = tab ? tab->pickTileBaseSo() : nullptr;
  // With nothing picked in the tab, the first slot that holds a style names the one on show; if
  // none does, nothing is redrawn.
  if (!style)
    for (auto& ref : changeLevelColorSlotList)
      if (ColorSelectFurnitureIndexSlot* slot = Get(ref, *this); slot && slot->tileBaseSo) {
        style = slot->tileBaseSo;
        break;
      }
  if (!style) return;
  Pictures::ShowNative(Get(levelImage, *this), style->GetCurrentLevelSprite());
  // The slot pressed becomes unclickable and the one chosen before can be pressed again.
  for (auto& ref : changeLevelColorSlotList)
    if (ColorSelectFurnitureIndexSlot* slot = Get(ref, *this); slot && slot->gameObject().activeSelf())
      slot->SetInteractButton(slot->colorIndex != style->currentColorIndex);
  if (tab) tab->SetDataToButton();
}

}  // namespace UI::Index
