/*
 * Fills one panel that has two faces: a furniture kind with its price and colour choices, or a
 * station with its next upgrade and a buy button. A caller hands in a kind or a station; the code
 * stores it, redraws from the stored reference and shows the matching tab. Colour choices come
 * back through the two Reset methods and purchases through OnClick, and both end in a redraw from
 * the data just changed. The station face keeps two references, the station shown now and the one
 * clicked, so a passing display can be undone.
 */
#include "Scripts/UI/Phone/UapgradeStationUI/DescriptionInCookingStation.h"

#include <algorithm>

#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Scripts/Building/CookingStation/UIStation.h"
#include "Scripts/Building/UI/ColorSelectFurnitureSlot.h"
#include "Scripts/Building/UI/FurnitureCatalogue.h"
#include "Scripts/Building/System/BuildingSystem.h"
#include "Scripts/Inventory/InventoryManager.h"
#include "Scripts/Tessarets/FurnitureData/CookingCounterSO.h"
#include "Scripts/Tessarets/FurnitureData/PreparationCounterSO.h"
#include "Scripts/Tessarets/Station/CookingStationDataSO.h"
#include "Scripts/UI/CustomUI/CustomButton.h"
#include "Scripts/UI/Phone/Tutorial/PointArrowUI.h"
#include "Scripts/UI/Phone/Tutorial/UITutorial.h"
#include "Scripts/UI/Phone/UIPhone.h"
#include "Scripts/UI/Phone/UapgradeStationUI/ColorSelectStationSlot.h"
#include "Scripts/UI/Phone/UapgradeStationUI/StationTimeText.h"
#include "Scripts/UI/Phone/UapgradeStationUI/UIStationSlot.h"

namespace UI {
ZEVE_REGISTER_COMPONENT(DescriptionInCookingStation);

namespace {
using Tessarets::FurnitureData::FurnitureBaseSO;

template <class T>
T* Get(zeve::SceneRef<T>& ref, const zeve::Component& owner) {
  return ref.empty() ? nullptr : ref.Get(owner);
}
void ShowObject(zeve::GameObject* go, bool shown) {
  if (go) go->SetActive(shown);
}
bool IsTutorial() {
  const UITutorial* tutorial = UIPhone::Instance ? UIPhone::Instance->tutorialUI() : nullptr;
  return tutorial && tutorial->IsTutorial;
}

// A null asset, or a kind that is neither a cooking nor a preparation counter, gives null. Callers
// take null to mean a plain kind without a station.
BaseStationInCookingZone* StationOf(const FurnitureBaseSO* asset) {
  if (const auto* cooking = dynamic_cast<const Tessarets::FurnitureData::CookingCounterSO*>(asset))
    return cooking->cookingStationDataSo.get();
  if (const auto* preparation = dynamic_cast<const Tessarets::FurnitureData::PreparationCounterSO*>(asset))
    return preparation->processedStationData.get();
  return nullptr;
}

// Gives the image its picture's own size, so pictures of different shapes are not stretched. It
// reads the sprite already on the image and so must follow SetSprite.
void SetNativeSize(zeve::Image* image) {
  const zeve::Sprite* picture = image ? image->sprite() : nullptr;
  if (!picture) return;
  if (zeve::RectTransform* rt = zeve::RectTransform::Of(image->gameObject())) rt->SetSizeDelta({picture->width(), picture->height()});
}

void SetX(zeve::Image* image, float x) {
  if (zeve::RectTransform* rt = image ? zeve::RectTransform::Of(image->gameObject()) : nullptr)
    rt->SetAnchoredPosition({x, rt->anchoredPosition().y});
}

// Five labels; a look past the fifth keeps whatever text its button has.
const char* const kLookLabels[] = {"I", "II", "III", "IV", "V"};
}  // namespace

UIStation* DescriptionInCookingStation::App() { return Get(uiStation, *this); }

void DescriptionInCookingStation::Awake() {
  for (auto& ref : leftUIPanels) {
    zeve::RectTransform* rt = Get(ref, *this);
    // A missing panel still pushes a zero entry, so index i here keeps matching leftUIPanels[i] in
    // PlacePanel.
    originalLeftUIPanelPosition_.push_back(rt ? rt->anchoredPosition() : zeve::Vector2{});
  }
}

void DescriptionInCookingStation::Start() {
  // A second call must not add the handler again, or one click would buy twice.
  if (bound_) return;
  bound_ = true;
  if (CustomButton* buy = Get(buyButton, *this)) buy->onClick.Add([this] { OnClick(); });
}

// An unset panel reference means the component's own object is the panel; IsShown follows the same
// rule.
void DescriptionInCookingStation::Show(bool shown) {
  ShowObject(panel.empty() ? &gameObject() : Get(panel, *this), shown);
}

bool DescriptionInCookingStation::IsShown() {
  zeve::GameObject* root = panel.empty() ? &gameObject() : Get(panel, *this);
  // Parents count too: a panel switched on under a hidden parent is not shown.
  return root && root->activeInHierarchy();
}

// Flips the two tabs as a pair before showing the panel, so the faces do not appear together.
void DescriptionInCookingStation::ShowFace(bool stationFace) {
  ShowObject(Get(buildingTab, *this), !stationFace);
  ShowObject(Get(upgradeTab, *this), stationFace);
  Show(true);
}

void DescriptionInCookingStation::PlacePanel() {
  zeve::RectTransform* rect = Get(panelRect, *this);
  // {-1, -1} marks a place not yet recorded. Recording comes before the mode test, so the first
  // call keeps the position found then even if it goes on to move nothing.
  if (rect && originalPanelPosition_ == zeve::Vector2{-1, -1}) originalPanelPosition_ = rect->anchoredPosition();
  const UIPhone* phone = UIPhone::Instance;
  // In fullscreen or the left layout the panel stays where it stands; otherwise it and the left
  // panels go back to their recorded places.
  if (phone && (phone->isFullscreenMode || phone->isLeftUI)) return;
  if (zeve::GameObject* back = Get(background, *this)) {
    back->transform().localScale = {1, 1, 1};
    back->SetActive(true);
  }
  if (rect) rect->SetAnchoredPosition(originalPanelPosition_);
  for (size_t i = 0; i < leftUIPanels.size() && i < originalLeftUIPanelPosition_.size(); ++i)
    if (zeve::RectTransform* rt = Get(leftUIPanels[i], *this)) rt->SetAnchoredPosition(originalLeftUIPanelPosition_[i]);
}

// ---- kind face ----

void DescriptionInCookingStation::SetBuildingDescription(Furniture::BaseClass::FurnitureBase* furniture,
                                                         FurnitureBaseSO* furnitureSo) {
  PlacePanel();
  furnitureBase_ = furniture;
  furnitureBaseSo_ = furnitureSo;
  // A null kind clears the stored reference and stops here, leaving the texts and the visible tab
  // as they were.
  if (!furnitureSo) return;
  // Grid types other than Both and Wall get the floor icon. Without a furniture template the icon
  // and the size text keep their last content.
  if (zeve::Image* place = Get(floorIconImage, *this); place && furniture)
    place->SetSprite(furniture->gridType == Grid::GridType::Both   ? bothIconSprite
                     : furniture->gridType == Grid::GridType::Wall ? wallIconSprite
                                                                   : floorIconSprite);
  SetSelectColorButton();
  if (zeve::Text* size = Get(sizeText, *this); size && furniture) {
    // The template's footprint, read without giving the template this kind.
    const auto [w, h] = furniture->GetFurnitureSize();
    size->SetText(std::to_string(w) + "x" + std::to_string(h));
  }
  if (zeve::Text* name = Get(furnitureNameText, *this)) name->SetText(furnitureSo->furnitureName.ToString());
  zeve::Image* picture = Get(furnitureSImage, *this);
  if (picture) {
    picture->SetSprite(furnitureSo->GetSpriteByIndex());
    SetNativeSize(picture);
  }
  // The same image serves station counters and plain kinds, so its position is set both ways:
  // stationYPostion for a counter, 0 for the rest.
  const BaseStationInCookingZone* station = StationOf(furnitureSo);
  if (zeve::RectTransform* rt = picture ? zeve::RectTransform::Of(picture->gameObject()) : nullptr)
    rt->SetAnchoredPosition({0, station ? stationYPostion : 0.f});
  if (zeve::Image* icon = Get(iconImage, *this); icon && station) icon->SetSprite(station->stationUISprite);
  ShowObject(Get(iconParent, *this), station != nullptr);
  UpdatePriceBuildingText();
  ShowFace(false);
  if (IsTutorial() && UIPhone::Instance) {
    UIPhone* phone = UIPhone::Instance;
    PointArrowUI* arrow = phone->pointArrowUI.empty() ? nullptr : phone->pointArrowUI.Get(*phone);
    UIStation* app = App();
    const BaseStationInCookingZone* cooking = app ? app->cookingStationDataSOForTutorial.get() : nullptr;
    // The arrow moves on only from the first placing step, and only when the kind shown is the
    // counter of the tutorial's station. Picking another kind leaves the arrow alone.
    if (arrow && arrow->stage == PointArrowTutorial::PlacingTheCoffeeMaker1 && cooking && cooking->furnitureBaseSo.get() == furnitureSo)
      arrow->OpenPointArrow(PointArrowTutorial::PlacingTheCoffeeMaker2);
  }
}

void DescriptionInCookingStation::UpdatePriceBuildingText() {
  const FurnitureBaseSO* kind = furnitureBaseSo_.get();
  zeve::Text* cost = Get(buildingCostText, *this);
  if (!kind || !cost) return;
  if (const BaseStationInCookingZone* station = StationOf(kind)) {
    // True from GetIsLimit(false) leads to the price and false to the limit text, so here true
    // means another copy may be bought.
    cost->SetText(station->GetIsLimit(false) ? std::to_string(station->GetCurrentPrice()) : limitText.ToString());
    return;
  }
  // Fridges and food passes price by the copies standing; every other kind by its money price.
  cost->SetText(std::to_string(kind->GetCurrentPrice()));
}

// Shows one of two choosers: the fixed look buttons for a station counter, the growing palette for
// other kinds. It reads the kind's current index, so it has to run again after that index changes.
void DescriptionInCookingStation::SetSelectColorButton() {
  FurnitureBaseSO* kind = furnitureBaseSo_.get();
  if (!kind) return;
  const BaseStationInCookingZone* station = StationOf(kind);
  if (!station) {
    // Other kinds choose a colour on the furniture palette.
    ShowObject(Get(colorSelectParent, *this), false);
    ShowObject(Get(colorDecorationSelectParent, *this), true);
    SetDecorationColorButton(kind);
    return;
  }
  ShowObject(Get(colorDecorationSelectParent, *this), false);
  ShowObject(Get(colorSelectParent, *this), true);
  // Buttons that stay are left shown: the one being clicked must not vanish under the pointer.
  const size_t looks = kind->furnitureSpriteList.size();
  for (size_t i = 0; i < colorSelectList.size(); ++i)
    if (ColorSelectStationSlot* look = Get(colorSelectList[i], *this); look && (looks < 2 || i >= looks))
      look->gameObject().SetActive(false);
  // With one look or none there is nothing to choose, and the loop above has already hidden the
  // buttons.
  if (looks < 2) return;
  for (size_t i = 0; i < looks && i < colorSelectList.size(); ++i) {
    ColorSelectStationSlot* look = Get(colorSelectList[i], *this);
    if (!look) continue;
    bool reachable = true;
    // With upgradeKitchen {3, 5} and level 4, look 1 is open (4 >= 3), look 2 is shut (4 < 5) and
    // look 3 is shut for want of an entry. Look 0 needs no level.
    if (i >= 1) {
      // Look i comes with level upgradeKitchen[i - 1]; a look with no level listed stays shut.
      reachable = i - 1 < station->upgradeKitchen.size() && station->level >= station->upgradeKitchen[i - 1];
    }
    // Without a way back to this panel a click would store the look but redraw nothing here. A
    // reference that is already set is kept.
    if (look->description.empty()) look->description = this;
    look->SetColorBackground(reachable ? activeColor : inactiveColor);
    if (i < std::size(kLookLabels)) look->SetLevelText(kLookLabels[i]);
    look->SetColorSelectFurnitureSprite(kind, static_cast<int>(i));
    // Must follow SetColorSelectFurnitureSprite, which opens the button whatever the level.
    look->SetInteractButton(reachable);
  }
  // The look in use is shut after the loop, which may just have opened it. The range test covers
  // an index that has no button.
  const int chosen = kind->furnitureColorIndex;
  if (chosen >= 0 && static_cast<size_t>(chosen) < colorSelectList.size())
    if (ColorSelectStationSlot* look = Get(colorSelectList[chosen], *this)) look->SetInteractButton(false);
}

void DescriptionInCookingStation::SetDecorationColorButton(FurnitureBaseSO* kind) {
  // Room for every palette the kind lists, whatever its pictures; only those with a picture show.
  const int missing = static_cast<int>(kind->colorPaletteList.size()) - static_cast<int>(colorDecorationSelectList.size());
  // With 5 palettes and 3 buttons, missing is 2; with 2 palettes and 3 buttons it is -1, which is
  // why both sizes are made signed before subtracting.
  if (missing > 0) CreateNewSelectColorButton(missing);
  // Buttons made for an earlier kind stay in the list, so all are hidden before the ones this kind
  // needs are filled.
  for (auto& ref : colorDecorationSelectList)
    if (ColorSelectFurnitureSlot* choice = ref.get()) choice->gameObject().SetActive(false);
  if (kind->colorPaletteList.size() < 2) return;
  // Held to the buttons that exist, since CreateNewSelectColorButton adds none when the template
  // or the parent is unset.
  const int shown = std::min(ShownPaletteCount(*kind), static_cast<int>(colorDecorationSelectList.size()));
  if (shown < 2) return;
  for (int i = 0; i < shown; ++i)
    if (ColorSelectFurnitureSlot* choice = colorDecorationSelectList[static_cast<size_t>(i)].get())
      choice->SetColorSelectFurnitureSprite(kind, i);
  const int current = kind->furnitureColorIndex;
  if (current >= 0 && current < shown)
    if (ColorSelectFurnitureSlot* choice = colorDecorationSelectList[static_cast<size_t>(current)].get())
      choice->SetInteractButton(false);
}

// Copies go under the palette's parent and are kept for later kinds. They start hidden until
// SetDecorationColorButton fills them.
void DescriptionInCookingStation::CreateNewSelectColorButton(int amount) {
  ColorSelectFurnitureSlot* templ = Get(colorDecorationSelectTemplate, *this);
  zeve::GameObject* parent = Get(colorDecorationSelectParent, *this);
  if (!templ || !parent) return;
  for (int i = 0; i < amount; ++i) {
    zeve::GameObject* copy = zeve::SceneManager::Instantiate(templ->gameObject(), parent);
    ColorSelectFurnitureSlot* choice = copy ? copy->GetComponent<ColorSelectFurnitureSlot>() : nullptr;
    if (!choice) break;
    copy->SetName("Colour " + std::to_string(colorDecorationSelectList.size()));
    choice->SetDescriptionInCookingStation(this);
    copy->SetActive(false);
    colorDecorationSelectList.emplace_back(choice);
  }
}

// The kind already holds the new index, so redrawing from it moves the shut button to the new look
// and swaps the picture. The app's list and the building system are told after that.
void DescriptionInCookingStation::ResetImageAfterSelectColor() {
  SetSelectColorButton();
  if (zeve::Image* picture = Get(furnitureSImage, *this); picture && furnitureBaseSo_) {
    picture->SetSprite(furnitureBaseSo_->GetSpriteByIndex());
    SetNativeSize(picture);
  }
  if (UIStation* app = App()) app->OpenFurnitureSlotButtonInList(false);
  if (BuildingSystem* building = BuildingSystem::Instance) building->UpdateColorFurniture();
}

// Differs from ResetImageAfterSelectColor only in the app list it reopens, here the decoration
// one.
void DescriptionInCookingStation::ResetImageDecorationAfterSelectColor() {
  SetSelectColorButton();
  if (zeve::Image* picture = Get(furnitureSImage, *this); picture && furnitureBaseSo_) {
    picture->SetSprite(furnitureBaseSo_->GetSpriteByIndex());
    SetNativeSize(picture);
  }
  if (UIStation* app = App()) app->OpenDecorationSlotButtonInList();
  if (BuildingSystem* building = BuildingSystem::Instance) building->UpdateColorFurniture();
}

// ---- station face ----

void DescriptionInCookingStation::SetUpgradeDescription(BaseStationInCookingZone* station) {
  // Stores the station as both shown and clicked, so SetUpgradeDescriptionReturn can come back to
  // it.
  PlacePanel();
  currentBaseStationInCookingZone_ = station;
  clickBaseStationInCookingZone_ = station;
  UpdateTextButton();
  ShowFace(true);
}

// Leaves the clicked station alone: this one is shown for the moment, until
// SetUpgradeDescriptionReturn puts the clicked one back.
void DescriptionInCookingStation::SetUpgradeDescriptionHold(BaseStationInCookingZone* station) {
  PlacePanel();
  currentBaseStationInCookingZone_ = station;
  UpdateTextButton();
  ShowFace(true);
}

void DescriptionInCookingStation::SetUpgradeDescriptionReturn() {
  currentBaseStationInCookingZone_ = clickBaseStationInCookingZone_.get();
  UpdateTextButton();
  ShowFace(true);
}

// Redraws the station face from the current station. The same widgets serve one station after
// another, so a condition that shows or moves something must also undo it in the other case.
void DescriptionInCookingStation::UpdateTextButton() {
  BaseStationInCookingZone* s = currentBaseStationInCookingZone_.get();
  if (!s) return;
  zeve::Image* now = Get(cookingStationImage, *this);
  if (now) {
    now->SetSprite(s->GetImageFormFurniture(false));
    SetNativeSize(now);
  }
  if (zeve::Image* icon = Get(stationIconImage, *this)) icon->SetSprite(s->stationUISprite);
  zeve::Image* next = Get(cookingStationImage2, *this);
  // The second picture needs both a next level that counts as an upgrade and room below the
  // maximum. The first picture then moves to differentPoint to make space, and otherwise returns
  // to x 0.
  if (s->CheckNextLevelIsUpgrade() && !s->IsMaxLevel()) {
    if (next) {
      next->gameObject().SetActive(true);
      next->SetSprite(s->GetImageFormFurniture(true));
      SetNativeSize(next);
    }
    SetX(now, differentPoint);
  } else {
    if (next) next->gameObject().SetActive(false);
    SetX(now, 0);
  }
  if (zeve::Text* name = Get(furnitureNameText, *this)) {
    std::string title = s->furnitureName.ToString();
    // An unlocked station at level 2 of 5 gets " (Lv.2/5)" after its name; a locked one shows the
    // name alone.
    if (s->isUnlock) title += " (Lv." + std::to_string(s->level) + "/" + std::to_string(s->maxLevel) + ")";
    name->SetText(title);
  }
  auto* cooking = dynamic_cast<CookingStationDataSO*>(s);
  // A locked station does not count as being at its maximum, so its price and buy button stay
  // available for the unlock.
  const bool atMax = s->isUnlock && s->IsMaxLevel();
  bool ingredients = !cooking;
  // Hidden first and shown again only when a next dish exists, so the dish of the last station
  // does not linger.
  ShowObject(Get(upgradeMenuTab, *this), false);
  if (cooking && !atMax) {
    if (MenuData* dish = cooking->GetNextMenu()) {
      if (zeve::Text* text = Get(upgradeMenuText, *this)) {
        text->SetText(dish->menuName.ToString());
        if (zeve::RectTransform* rt = Get(upgradeMenuTextRectTransform, *this))
          rt->SetSizeDelta({text->PreferredSize(0, 100000.f) + upgradeMenuTextPadding.x,
                            rt->sizeDelta().y + upgradeMenuTextPadding.y});
      }
      if (zeve::Image* image = Get(upgradeMenuImage, *this)) {
        image->SetEnabled(true);
        image->SetSprite(dish->foodSprite);
      }
      ShowObject(Get(upgradeMenuTab, *this), true);
    }
  }
  ShowObject(Get(relativeIngredientTab, *this), ingredients);
  if (ingredients) {
    UIStation* app = App();
    const std::vector<IngredientData*> raw = app ? app->GetIngredientListFromProcessedStation(s) : std::vector<IngredientData*>{};
    for (size_t i = 0; i < relativeIngredientImage.size(); ++i) {
      zeve::Image* image = Get(relativeIngredientImage[i], *this);
      if (!image) continue;
      // Three ingredients on five images hide the last two, and ingredients beyond the images are
      // not shown. Without the app the list is empty and the images are all hidden.
      image->gameObject().SetActive(i < raw.size());
      if (i >= raw.size() || !raw[i]) continue;
      image->SetSprite(raw[i]->ingredientSprite);
      image->SetColor((raw[i]->isUnlock ? activeColor : inactiveColor).ToColor());
    }
  }
  if (zeve::Text* label = Get(buyButtonText, *this))
    label->SetText(!s->isUnlock ? unlockString.ToString() : atMax ? maxString.ToString() : upgradeString.ToString());
  if (zeve::Text* price = Get(buyPriceText, *this)) {
    price->gameObject().SetActive(!atMax);
    price->SetText(std::to_string(s->isUnlock ? s->GetUpgradePrice() : s->priceUnlock));
  }
  // Money is not asked about here: the button stays open when funds are short, and OnClick
  // decides.
  if (CustomButton* buy = Get(buyButton, *this)) buy->SetInteractable(!atMax);
  SetDurationText();
}

void DescriptionInCookingStation::SetDurationText() {
  const BaseStationInCookingZone* s = currentBaseStationInCookingZone_.get();
  zeve::Text* text = Get(durationText, *this);
  if (!s || !text) return;
  // Below the maximum an unlocked station shows the change from its level to level + 1. At the
  // maximum there is no next level to ask for, so only its own time is shown, and a locked station
  // shows its initial time.
  if (s->isUnlock && !s->IsMaxLevel()) {
    text->SetText(SignedStationTimeChange(s->GetInteractDuration(), s->GetInteractDuration(s->level + 1)));
    return;
  }
  const float span = s->isUnlock ? s->GetInteractDuration() : s->GetInitDuration();
  text->SetText(SignedStationTime(span, true));
}

// Buys for the station shown now, which need not be the clicked one. Unlocking and upgrading
// exclude each other, so one click makes at most one purchase.
void DescriptionInCookingStation::OnClick() {
  BaseStationInCookingZone* s = currentBaseStationInCookingZone_.get();
  if (!s) return;
  UIStation* app = App();
  InventoryManager* inventory = InventoryManager::Instance;
  bool bought = false;
  if (s->isUnlock) {
    // At the maximum there is nothing to buy: nothing is charged.
    const int price = s->GetUpgradePrice();
    if (!s->IsMaxLevel() && inventory && inventory->CanUseMoney(price, true)) {
      inventory->UseMoney(price);
      // The tutorial check runs before the level changes and so sees the station as it was; the
      // unlock branch keeps the same order. The price was also read beforehand, so the charge is
      // for the step being bought.
      if (app) app->CheckUpgradeForTutorial(s);
      s->UpgradeLevel();
      bought = true;
    }
  } else if (inventory && inventory->CanUseMoney(s->priceUnlock, true)) {
    inventory->UseMoney(s->priceUnlock);
    if (app) app->CheckUnlockForTutorial(s);
    s->Unlock();
    bought = true;
  }
  // A refused purchase changes neither level nor money, so the app's lists, notification and price
  // colours are refreshed only after a real one.
  if (bought && app) {
    app->OpenCookingStationButtonInList();
    // The station's row shows the new level, price and button too.
    if (UIStationSlot* row = app->GetStationSlot(s)) row->UpdateItem(false);
    app->CheckBuildingNotification();
    app->UpdateAllPriceColorText();
  }
  UpdateTextButton();
}

}  // namespace UI
