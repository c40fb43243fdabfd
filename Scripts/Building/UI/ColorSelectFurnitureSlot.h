#pragma once
// One colour choice of a description panel's palette: a row of swatches, one per colour of one
// of the kind's palettes. A click makes that palette the kind's colour on the shared asset, so
// every later picture, preview and placement of the kind takes it, and has the owning panel redraw.
// The diner panel or the kitchen panel owns it (one of the two).
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/SceneRef.h"
#include "Engine/Data/DataAssetRef.h"
#include "Scripts/Tessarets/FurnitureData/FurnitureBaseSO.h"

namespace zeve {
class Image;
}  // namespace zeve
class CustomButton;

namespace UI {
class DescriptionInBuilding;
class DescriptionInCookingStation;

class ColorSelectFurnitureSlot : public zeve::Behaviour {
 public:
  zeve::SceneRef<CustomButton> customButton;
  std::vector<zeve::SceneRef<zeve::Image>> furnitureImageList;  // the swatches
  ZEVE_FIELDS(customButton, furnitureImageList)

  // Run time.
  zeve::DataAssetRef<Tessarets::FurnitureData::FurnitureBaseSO> furnitureSo;
  int colorIndex = 0;   // the kind's palette this choice stands for
  int colorAmount = 0;  // colours in that palette

  void Awake() override;
  // Stands for palette `index` of the kind: its colours on the swatches, interactable and shown.
  void SetColorSelectFurnitureSprite(Tessarets::FurnitureData::FurnitureBaseSO* baseSO, int index);
  // Swatch k takes colour k; swatches past the palette's colours are hidden.
  void SetPaletteColor(const std::vector<zeve::Color>& colors);
  void SetInteractButton(bool value);
  // The kind takes this palette; the owning panel redraws.
  void ClickButton();
  void SetDescriptionInBuilding(DescriptionInBuilding* panel);
  void SetDescriptionInCookingStation(DescriptionInCookingStation* panel);
  CustomButton* Button();

 private:
  zeve::Ref<DescriptionInBuilding> descriptionInBuilding_;
  // The kitchen panel owns its choices as children, so it outlives them.
  DescriptionInCookingStation* descriptionInCookingStation_ = nullptr;
};

}  // namespace UI
