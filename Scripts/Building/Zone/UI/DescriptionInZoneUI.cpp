/*
 * Fills the panel for one tile style and turns clicks on its variant buttons into a change of that
 * style. SetDescription stores the style, then draws the picture, the price and the buttons from
 * it. A button's click writes its index into the style's currentColorIndex and calls back
 * ResetImageAfterSelectColor, which redraws the panel from the style and passes the change on to
 * the zone app and the building system. The style object is the shared state: the panel and its
 * buttons hold plain pointers to it. Variant buttons form a pool that grows when a style needs
 * more and is otherwise hidden and reused.
 */
#include "Scripts/Building/Zone/UI/DescriptionInZoneUI.h"

#include <string>

#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Scripts/Building/System/BuildingSystem.h"
#include "Scripts/Building/Zone/UI/UIZone.h"
#include "Scripts/UI/CustomUI/CustomButton.h"
#include "Scripts/UI/Phone/UIPhone.h"

namespace Zone::UI {
ZEVE_REGISTER_COMPONENT(ColorSelectZoneSlot);
ZEVE_REGISTER_COMPONENT(DescriptionInZoneUI);

namespace {
using Tessarets::LevelData::TileBaseSO;
using Tessarets::LevelData::TileType;

// An unset reference gives null here, so callers need one null check whether a field was left
// empty or not.
template <class T>
T* Get(zeve::SceneRef<T>& ref, const zeve::Component& owner) {
  return ref.empty() ? nullptr : ref.Get(owner);
}
// The picture at its own size, shrunk to the box when larger.
void ShowPictureIn(zeve::Image* image, const zeve::Sprite* sprite, zeve::Vector2 box) {
  if (!image) return;
  image->gameObject().SetActive(true);
  image->SetSprite(sprite);
  zeve::RectTransform* rt = zeve::RectTransform::Of(image->gameObject());
  if (!rt || !sprite) return;
  rt->SetSizeDelta({sprite->width(), sprite->height()});
  // Starting from 1 lets a small picture undo the shrinking of the one before. A box side of 0
  // sets no limit. For a 200x120 sprite in a 100x50 box the width gives 0.5; the height is then
  // still 60, so the scale becomes 50/120, about 0.42, and the picture shows at about 83x50.
  float scale = 1;
  if (box.x > 0 && sprite->width() > box.x) scale = box.x / sprite->width();
  if (box.y > 0 && sprite->height() * scale > box.y) scale = box.y / sprite->height();
  image->gameObject().transform().localScale = {scale, scale, 1};
}
// The style's colour variants, as its palettes count them.
int Variants(const TileBaseSO& tile) { return static_cast<int>(tile.colorPaletteList.size()); }
}  // namespace

// ---- one variant's button ----

CustomButton* ColorSelectZoneSlot::Button() { return Get(customButton, *this); }

void ColorSelectZoneSlot::Start() {
  // SetColorSelectFurnitureSprite calls this too, every time the slot is refilled; without the
  // guard each refill would add a handler and one click would run several times.
  if (bound_) return;
  bound_ = true;
  if (CustomButton* b = Button()) b->onClick.Add([this] { ClickButton(); });
}

void ColorSelectZoneSlot::SetColorSelectFurnitureSprite(TileBaseSO* tile, int index) {
  tileBaseSo = tile;
  colorIndex = index;
  Start();  // a copy made while hidden is wired before its first click
  // An index without a palette leaves the swatches as they were.
  if (tile && index >= 0 && index < Variants(*tile)) SetPaletteColor(tile->colorPaletteList[static_cast<size_t>(index)].colors);
}

void ColorSelectZoneSlot::SetPaletteColor(const std::vector<zeve::Color>& colors) {
  colorAmount = static_cast<int>(colors.size());
  // With two colours and four swatches the first two are tinted and the others hidden; colours
  // beyond the last swatch are not shown.
  for (size_t i = 0; i < levelImageList.size(); ++i) {
    zeve::Image* swatch = Get(levelImageList[i], *this);
    if (!swatch) continue;
    const bool used = i < colors.size();
    swatch->gameObject().SetActive(used);
    if (used) swatch->color = colors[i];
  }
}

void ColorSelectZoneSlot::SetInteractButton(bool interactable) {
  if (CustomButton* b = Button()) b->SetInteractable(interactable);
}

void ColorSelectZoneSlot::ClickButton() {
  if (!tileBaseSo) return;
  // Must come before the panel's refresh, which reads currentColorIndex to choose the picture and
  // the button to disable.
  tileBaseSo->currentColorIndex = colorIndex;
  zeve::Log::Info("[UIZone]" + tileBaseSo->name() + " takes variant " + std::to_string(colorIndex));
  if (DescriptionInZoneUI* panel = Get(descriptionInZone, *this)) panel->ResetImageAfterSelectColor();
}

// ---- the panel ----

void DescriptionInZoneUI::Awake() {
  RememberLeftPanels();
  // Three buttons to start with; SetSelectColorButton adds the rest when a style has more
  // variants.
  if (colorSelectFurnitureList.empty()) CreateNewSelectColorButton(3);
}

void DescriptionInZoneUI::RememberLeftPanels() {
  // Recorded once, so a position taken while the phone has moved the panels cannot replace the
  // first one.
  if (remembered_) return;
  remembered_ = true;
  originalLeftUIPanelPosition.clear();
  for (auto& ref : leftUIPanels) {
    zeve::RectTransform* rt = Get(ref, *this);
    // A missing panel still gets an entry, which keeps both lists in step by index.
    originalLeftUIPanelPosition.push_back(rt ? rt->anchoredPosition() : zeve::Vector2{0, 0});
  }
}

void DescriptionInZoneUI::CreateNewSelectColorButton(int amount) {
  ColorSelectZoneSlot* templ = Get(colorSelectZoneSlotTemplate, *this);
  zeve::GameObject* parent = Get(colorSelectParent, *this);
  if (!templ || !parent) return;
  for (int i = 0; i < amount; ++i) {
    zeve::GameObject* copy = zeve::SceneManager::Instantiate(templ->gameObject(), parent);
    ColorSelectZoneSlot* slot = copy ? copy->GetComponent<ColorSelectZoneSlot>() : nullptr;
    if (!slot) break;
    copy->SetName("Colour " + std::to_string(colorSelectFurnitureList.size()));
    copy->SetActive(false);
    // The copy needs its panel to report a click back to.
    slot->SetDescriptionInBuilding(this);
    colorSelectFurnitureList.emplace_back(slot);
  }
}

void DescriptionInZoneUI::SetDescription(TileBaseSO* tile) {
  if (!tile) return;
  tileBaseSo = tile;
  RememberLeftPanels();
  zeve::RectTransform* rect = Get(panelRect, *this);
  // {-1, -1} marks a position not yet recorded; it is read on the first description, before the
  // panel is put back below.
  if (rect && originalPanelPosition == zeve::Vector2{-1, -1}) originalPanelPosition = rect->anchoredPosition();
  UIPhone* phone = UIPhone::Instance;
  // With the phone fullscreen or on the left, the panel and its neighbours stay where they are. No
  // phone counts as the usual layout.
  const bool docked = phone && (phone->isFullscreenMode || phone->isLeftUI);
  if (!docked) {
    // The phone's usual layout: the panel and its neighbours return to where the designer put them.
    if (zeve::GameObject* back = Get(background, *this)) {
      back->SetActive(true);
      back->transform().localScale = {1, 1, 1};
    }
    if (rect && originalPanelPosition != zeve::Vector2{-1, -1}) rect->SetAnchoredPosition(originalPanelPosition);
    for (size_t i = 0; i < leftUIPanels.size() && i < originalLeftUIPanelPosition.size(); ++i)
      if (zeve::RectTransform* rt = Get(leftUIPanels[i], *this)) rt->SetAnchoredPosition(originalLeftUIPanelPosition[i]);
  }
  ShowPicture();
  if (zeve::Text* text = Get(priceText, *this)) {
    const bool stars = tile->IsUseStarPrice();
    text->SetText(std::to_string(stars ? tile->starPrice : tile->price));
    text->SetColor(stars ? starPriceTextColor : normalPriceTextColor);
  }
  SetSelectColorButton();
  gameObject().SetActive(true);
}

void DescriptionInZoneUI::ShowPicture() {
  if (!tileBaseSo) return;
  const bool fence = tileBaseSo->tileType == TileType::Fence;
  // Only one of the two frames is visible at a time, and each keeps its own box.
  zeve::Image* shown = Get(fence ? fenceImage : levelImage, *this);
  if (zeve::Image* other = Get(fence ? levelImage : fenceImage, *this)) other->gameObject().SetActive(false);
  zeve::Vector2& box = fence ? fenceBox_ : levelBox_;
  // The box has to be read before the first picture is shown, because ShowPictureIn overwrites the
  // frame's size with the sprite's. Read later, it would give the last sprite's size as the limit.
  if (shown && box == zeve::Vector2{0, 0})
    if (zeve::RectTransform* rt = zeve::RectTransform::Of(shown->gameObject())) box = rt->sizeDelta();
  ShowPictureIn(shown, tileBaseSo->GetCurrentLevelSprite(), box);
}

void DescriptionInZoneUI::SetSelectColorButton() {
  if (!tileBaseSo) return;
  const int variants = Variants(*tileBaseSo);
  const int missing = variants - static_cast<int>(colorSelectFurnitureList.size());
  if (missing > 0) CreateNewSelectColorButton(missing);
  // Every button is hidden first, so those left from a style with more variants do not linger.
  for (auto& ref : colorSelectFurnitureList)
    if (ColorSelectZoneSlot* slot = ref.get()) slot->gameObject().SetActive(false);
  // A single variant leaves nothing to choose.
  if (variants < 2) return;
  // The pool can be shorter than the variant count when the template or the parent is not set,
  // hence the second bound.
  for (int i = 0; i < variants && i < static_cast<int>(colorSelectFurnitureList.size()); ++i) {
    ColorSelectZoneSlot* slot = colorSelectFurnitureList[static_cast<size_t>(i)].get();
    if (!slot) continue;
    slot->SetColorSelectFurnitureSprite(tileBaseSo, i);
    slot->SetInteractButton(true);
    slot->gameObject().SetActive(true);
  }
  // The current variant's button is shown but cannot be pressed: with three variants and index 1,
  // buttons 0 and 2 take clicks.
  const int current = tileBaseSo->currentColorIndex;
  if (current >= 0 && current < static_cast<int>(colorSelectFurnitureList.size()))
    if (ColorSelectZoneSlot* slot = colorSelectFurnitureList[static_cast<size_t>(current)].get()) slot->SetInteractButton(false);
}

void DescriptionInZoneUI::ResetImageAfterSelectColor() {
  SetSelectColorButton();
  ShowPicture();
  UIZone* app = Get(uiZone, *this);
  // Without an app set in the scene, the one above this panel in the hierarchy is used.
  if (!app) app = gameObject().GetComponentInParent<UIZone>();
  if (app) app->ResetSpriteInUiZoneItemList(tileBaseSo);
  if (BuildingSystem* building = BuildingSystem::Instance) building->UpdateZoneSprite();
}

void DescriptionInZoneUI::Hide() { gameObject().SetActive(false); }

std::vector<ColorSelectZoneSlot*> DescriptionInZoneUI::ShownColorButtons() {
  std::vector<ColorSelectZoneSlot*> shown;
  for (auto& ref : colorSelectFurnitureList)
    if (ColorSelectZoneSlot* slot = ref.get(); slot && slot->gameObject().activeSelf()) shown.push_back(slot);
  return shown;
}

}  // namespace Zone::UI
