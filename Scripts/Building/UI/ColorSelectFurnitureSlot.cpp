/*
 * Shows one colour variant of a furniture asset as a row of swatches and makes it the asset's
 * chosen colour when clicked. A panel fills the slot through SetColorSelectFurnitureSprite and
 * registers itself through one of the two description setters; ClickButton then tells that panel
 * to redraw.
 */
#include "Scripts/Building/UI/ColorSelectFurnitureSlot.h"

#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/UI/Image.h"
#include "Scripts/Building/UI/DescriptionInBuilding.h"
#include "Scripts/Tessarets/FurnitureData/FoodDeliverSO.h"
#include "Scripts/Tessarets/FurnitureData/FridgeSO.h"
#include "Scripts/UI/Phone/UapgradeStationUI/DescriptionInCookingStation.h"
#include "Scripts/UI/CustomUI/CustomButton.h"

namespace UI {
ZEVE_REGISTER_COMPONENT(ColorSelectFurnitureSlot);

void ColorSelectFurnitureSlot::Awake() {
  if (CustomButton* button = Button()) button->onClick.Add([this] { ClickButton(); });
}

CustomButton* ColorSelectFurnitureSlot::Button() { return customButton.empty() ? nullptr : customButton.Get(*this); }

void ColorSelectFurnitureSlot::SetDescriptionInBuilding(DescriptionInBuilding* panel) { descriptionInBuilding_ = panel; }

void ColorSelectFurnitureSlot::SetDescriptionInCookingStation(DescriptionInCookingStation* panel) {
  descriptionInCookingStation_ = panel;
}

void ColorSelectFurnitureSlot::SetColorSelectFurnitureSprite(Tessarets::FurnitureData::FurnitureBaseSO* baseSO, int index) {
  furnitureSo = baseSO;
  colorIndex = index;
  // A null asset or an index outside the list falls through to an empty palette, which hides the
  // swatches; with three palettes, 0 to 2 are valid and 3 is not.
  if (baseSO && index >= 0 && index < static_cast<int>(baseSO->colorPaletteList.size()))
    SetPaletteColor(baseSO->colorPaletteList[static_cast<size_t>(index)].colors);
  else SetPaletteColor({});
  SetInteractButton(true);
  gameObject().SetActive(true);
}

void ColorSelectFurnitureSlot::SetPaletteColor(const std::vector<zeve::Color>& colors) {
  colorAmount = static_cast<int>(colors.size());
  // With five swatches and three colours, the first three are coloured and shown and the last two
  // hidden. Colours beyond the last swatch are not shown, though colorAmount still counts them.
  for (size_t k = 0; k < furnitureImageList.size(); ++k) {
    zeve::Image* swatch = furnitureImageList[k].empty() ? nullptr : furnitureImageList[k].Get(*this);
    if (!swatch) continue;
    if (k < colors.size()) swatch->SetColor(colors[k]);
    swatch->gameObject().SetActive(k < colors.size());
  }
}

void ColorSelectFurnitureSlot::SetInteractButton(bool value) {
  if (CustomButton* button = Button()) button->SetInteractable(value);
}

void ColorSelectFurnitureSlot::ClickButton() {
  Tessarets::FurnitureData::FurnitureBaseSO* asset = furnitureSo.get();
  if (!asset) return;
  // The choice is stored on the asset, not in the slot, and before the panel is asked to redraw.
  asset->furnitureColorIndex = colorIndex;
  zeve::Log::Info("[ColorSelectFurnitureSlot]Colour " + std::to_string(colorIndex) + " of " + asset->name());
  // The building panel wins if both are set; with neither, the colour is still stored and nothing
  // redraws.
  if (DescriptionInBuilding* panel = descriptionInBuilding_.get()) {
    panel->ResetImageAfterSelectColor();
  } else if (descriptionInCookingStation_) {
    // The kitchen panel redraws its picture, palette, tab and preview.
    if (dynamic_cast<const Tessarets::FurnitureData::FoodDeliverSO*>(asset) ||
        dynamic_cast<const Tessarets::FurnitureData::FridgeSO*>(asset)) {
      zeve::Log::Info("ResetImageAfterSelectColor");
      descriptionInCookingStation_->ResetImageAfterSelectColor();
    } else {
      zeve::Log::Info("ResetImageDecorationAfterSelectColor");
      descriptionInCookingStation_->ResetImageDecorationAfterSelectColor();
    }
  }
}

}  // namespace UI
