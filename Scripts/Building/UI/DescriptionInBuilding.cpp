/*
 * Fills a panel with one furniture kind: picture, name, cost, footprint, placement icon and colour
 * choices. SetDescription stores the kind and its template and then redraws from them, while
 * SetSelectColorButton and SetPicture read just the stored kind, so ResetImageAfterSelectColor can
 * rerun both after a colour change. The colour choices form a pool that is copied from a template,
 * then shown or hidden per kind. Awake has to record the side panels' positions before
 * SetDescription can put them back.
 */
#include "Scripts/Building/UI/DescriptionInBuilding.h"

#include <algorithm>

#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Scripts/Building/Grid/GridType.h"
#include "Scripts/Building/System/BuildingSystem.h"
#include "Scripts/Building/UI/ColorSelectFurnitureSlot.h"
#include "Scripts/Building/UI/FurnitureCatalogue.h"
#include "Scripts/Building/UI/UIBuilding.h"
#include "Scripts/Tessarets/FurnitureData/FloorDecorationSO.h"
#include "Scripts/UI/Phone/UIPhone.h"

namespace UI {
ZEVE_REGISTER_COMPONENT(DescriptionInBuilding);

namespace {
using Furniture::BaseClass::FurnitureBase;
using Tessarets::FurnitureData::FurnitureBaseSO;

// An unset reference gives null without being resolved, so callers need a single null test for an
// optional part.
template <class T>
T* Get(zeve::SceneRef<T>& ref, const zeve::Component& owner) {
  return ref.empty() ? nullptr : ref.Get(owner);
}
}  // namespace

void DescriptionInBuilding::Awake() {
  leftUIPanelPositions.clear();
  for (auto& ref : leftUIPanels) {
    zeve::RectTransform* side = Get(ref, *this);
    // A panel that can't be found still takes an entry, so index i means the same panel in both
    // lists.
    leftUIPanelPositions.push_back(side ? side->anchoredPosition() : zeve::Vector2{});
  }
}

// With one choice already in the pool this asks for 2; with three or more the amount is zero or
// negative and the loop makes nothing.
void DescriptionInBuilding::Start() {
  // Three ready; a description shown before the first frame may have made some already.
  CreateNewSelectColorButton(3 - static_cast<int>(colorSelectFurnitureList.size()));
}

void DescriptionInBuilding::OnDisable() { zeve::Log::Info("Disable"); }

// Without a template or a parent nothing is made, and a failed copy ends the loop, so the pool can
// stay smaller than asked. Callers have to check its size.
void DescriptionInBuilding::CreateNewSelectColorButton(int amount) {
  ColorSelectFurnitureSlot* templ = Get(colorSelectTemplate, *this);
  zeve::GameObject* parent = Get(colorSelectParent, *this);
  if (!templ || !parent) return;
  for (int i = 0; i < amount; ++i) {
    zeve::GameObject* copy = zeve::SceneManager::Instantiate(templ->gameObject(), parent);
    ColorSelectFurnitureSlot* choice = copy ? copy->GetComponent<ColorSelectFurnitureSlot>() : nullptr;
    if (!choice) break;
    // Numbered before the append, so the first copy is "Colour 0" and the number matches the
    // palette index the choice later stands for.
    copy->SetName("Colour " + std::to_string(colorSelectFurnitureList.size()));
    choice->SetDescriptionInBuilding(this);
    // Stays hidden until SetSelectColorButton gives it a palette.
    copy->SetActive(false);
    colorSelectFurnitureList.emplace_back(choice);
  }
}

std::vector<ColorSelectFurnitureSlot*> DescriptionInBuilding::ShownChoices() {
  std::vector<ColorSelectFurnitureSlot*> shown;
  // Pool order is palette order, because SetSelectColorButton gives entry i palette i.
  for (auto& ref : colorSelectFurnitureList)
    if (ColorSelectFurnitureSlot* choice = ref.get(); choice && choice->gameObject().activeSelf()) shown.push_back(choice);
  return shown;
}

void DescriptionInBuilding::SetDescription(FurnitureBase* furniture, FurnitureBaseSO* furnitureSo) {
  zeve::RectTransform* panel = Get(panelRect, *this);
  // Recorded at the first call that finds the panel; later calls see a real position and keep it,
  // so the restore below goes back to that first place.
  if (panel && panelPosition == zeve::Vector2(-1, -1)) panelPosition = panel->anchoredPosition();
  const UIPhone* phone = UIPhone::Instance;
  // The normal layout: no phone at all, or one that is neither fullscreen nor in its left layout.
  // In the other layouts the backdrop and the positions are left as they are.
  if (!phone || (!phone->isFullscreenMode && !phone->isLeftUI)) {
    if (zeve::GameObject* back = Get(background, *this)) {
      back->transform().localScale = {1, 1, 1};
      back->SetActive(true);
    }
    if (panel) panel->SetAnchoredPosition(panelPosition);
    for (size_t i = 0; i < leftUIPanels.size() && i < leftUIPanelPositions.size(); ++i)
      if (zeve::RectTransform* side = Get(leftUIPanels[i], *this)) side->SetAnchoredPosition(leftUIPanelPositions[i]);
  }
  furnitureBase = furniture;
  furnitureBaseSo = furnitureSo;
  // A null kind clears the stored references and stops here; the panel is neither hidden nor
  // redrawn.
  if (!furnitureSo) return;
  if (zeve::Image* icon = Get(floorIconImage, *this)) {
    // Without a template the kind counts as standing on the floor.
    const Grid::GridType where = furniture ? furniture->gridType : Grid::GridType::Floor;
    icon->SetSprite(where == Grid::GridType::Both   ? bothIconSprite
                    : where == Grid::GridType::Wall ? wallIconSprite
                                                    : floorIconSprite);
  }
  // Reads furnitureBaseSo, so it has to come after the assignment above.
  SetSelectColorButton();
  if (zeve::Text* cost = Get(costText, *this)) {
    // One flag picks both the colour and the number, so a star price can't appear in the normal
    // colour.
    const bool star = furnitureSo->IsUseStarPrice();
    cost->SetColor(star ? starPriceTextColor : normalPriceTextColor);
    cost->SetText(std::to_string(star ? furnitureSo->starPrice : furnitureSo->price));
  }
  if (zeve::Text* size = Get(sizeText, *this)) {
    // Asked of the template with the kind, not stored in it: the template is shared by the
    // whole category and is what building mode copies.
    const auto [width, height] =
        FurnitureBase::GetFurnitureSize(furniture ? furniture->GetCurrentSize(furnitureSo) : Tessarets::FurnitureData::FurnitureSize::X1Y1);
    // A footprint of width 2 and height 1 reads "2x1"; without a template the size is that of
    // X1Y1.
    size->SetText(std::to_string(width) + "x" + std::to_string(height));
  }
  if (zeve::Text* name = Get(furnitureNameText, *this)) name->SetText(furnitureSo->furnitureName.ToString());
  SetPicture();
  gameObject().SetActive(true);
}

void DescriptionInBuilding::SetPicture() {
  zeve::Image* image = Get(furnitureSImage, *this);
  FurnitureBaseSO* asset = furnitureBaseSo.get();
  if (!image || !asset) return;
  // Null when the kind has no catalogue picture; the image is then disabled instead of drawn
  // blank.
  const zeve::Sprite* picture = HasCataloguePicture(*asset) ? asset->GetSpriteByIndex() : nullptr;
  image->SetSprite(picture);
  image->SetEnabled(picture != nullptr);
  if (zeve::RectTransform* rt = zeve::RectTransform::Of(image->gameObject())) {
    if (picture) rt->SetSizeDelta({picture->width(), picture->height()});
    const bool decoration = dynamic_cast<const Tessarets::FurnitureData::FloorDecorationSO*>(asset) != nullptr;
    // Written for every kind, not just decorations: after a decoration placed at y 24 (the
    // default), the next ordinary kind has to return to 0.
    rt->SetAnchoredPosition({0, decoration ? floorDecorationYPosition : 0.0f});
  }
}

void DescriptionInBuilding::SetSelectColorButton() {
  FurnitureBaseSO* asset = furnitureBaseSo.get();
  const int palettes = asset ? static_cast<int>(asset->colorPaletteList.size()) : 0;
  // Room for every palette the kind lists, whatever its pictures.
  const int missing = palettes - static_cast<int>(colorSelectFurnitureList.size());
  // A kind with 5 palettes and a pool of 3 makes 2 more; a kind with 2 makes none, and the pool
  // keeps its size.
  if (missing > 0) CreateNewSelectColorButton(missing);
  // All are hidden first, since the last kind may have shown more choices than this one will.
  for (auto& ref : colorSelectFurnitureList)
    if (ColorSelectFurnitureSlot* choice = ref.get()) choice->gameObject().SetActive(false);
  if (!asset || palettes < 2) return;
  // Capped by the pool as well, because creation can fall short and the loop below indexes the
  // pool directly.
  const int shown = std::min(ShownPaletteCount(*asset), static_cast<int>(colorSelectFurnitureList.size()));
  if (shown < 2) return;
  for (int i = 0; i < shown; ++i)
    if (ColorSelectFurnitureSlot* choice = colorSelectFurnitureList[static_cast<size_t>(i)].get())
      choice->SetColorSelectFurnitureSprite(asset, i);
  const int current = asset->furnitureColorIndex;
  // Greyed after the loop, which has just made each choice interactable. An index outside the
  // shown palettes greys none.
  if (current >= 0 && current < shown)
    if (ColorSelectFurnitureSlot* choice = colorSelectFurnitureList[static_cast<size_t>(current)].get())
      choice->SetInteractButton(false);
}

// The shared asset must already hold the new palette index here: the choices and the picture are
// redrawn from it, and the grey moves to the new current choice.
void DescriptionInBuilding::ResetImageAfterSelectColor() {
  SetSelectColorButton();
  SetPicture();
  if (UIBuilding* app = Get(uiBuilding, *this)) app->CreateFurnitureTypeButton();
  if (BuildingSystem* building = BuildingSystem::Instance) building->UpdateColorFurniture();
}

}  // namespace UI
