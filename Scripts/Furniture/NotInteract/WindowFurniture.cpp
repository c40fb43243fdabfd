/*
 * Lays out a window's picture and box, and takes its mask, size and allowed zones from the asset.
 */
#include "Scripts/Furniture/NotInteract/WindowFurniture.h"

#include "Engine/Core/ComponentFactory.h"
#include "Scripts/Building/Grid/GridSystem.h"
#include "Scripts/Furniture/NotInteract/FootprintLayout.h"

namespace Furniture::NotInteract {
ZEVE_REGISTER_COMPONENT(WindowFurniture);

void WindowFurniture::LayOutFootprint() {
  const std::optional<FootprintLayout> layout = WindowLayout(GetCurrentSize(), Grid::GridSystem::GetCellSize());
  if (!layout) return;
  ApplySprite(MainSpritePart(), *layout);
  ApplyCollider(BlockGrid.Get(*this), *layout);
}

void WindowFurniture::SetupFurnitureData(bool isSetFurnitureBaseSoData) {
  FurnitureBase::SetupFurnitureData(isSetFurnitureBaseSoData);
  const auto* kind = dynamic_cast<const Tessarets::FurnitureData::WindowSO*>(GetFurnitureBaseSo());
  // The mask is set before the return below, so a piece without a window asset has its mask
  // cleared instead of keeping the cut-out of an earlier kind.
  if (zeve::SpriteMask* mask = spriteMask.Get(*this)) mask->sprite = kind ? kind->spriteMask : nullptr;
  if (!kind) return;
  // The asset's zones hold even when its other data is not copied.
  furnitureSize = kind->furnitureSize;
  zoneCanPlace = kind->zoneCanPlace;
}

}  // namespace Furniture::NotInteract
