/*
 * Gives a wall decoration its footprint, allowed zones and look from its asset. Setup and
 * recolouring each pick the sprite library for a colour and pass it to PlayLibrary, which drives
 * the resolver and the idle clip.
 */
#include "Scripts/Furniture/NotInteract/WallDecorationFurniture.h"

#include "Engine/Core/ComponentFactory.h"
#include "Scripts/Building/Grid/GridSystem.h"
#include "Scripts/Furniture/NotInteract/FootprintLayout.h"
#include "Scripts/Furniture/NotInteract/LookLibrary.h"

namespace Furniture::NotInteract {
ZEVE_REGISTER_COMPONENT(WallDecorationFurniture);

void WallDecorationFurniture::LayOutFootprint() {
  const FootprintLayout layout = WallDecorationLayout(GetCurrentSize(), Grid::GridSystem::GetCellSize());
  ApplySprite(MainSpritePart(), layout);
  ApplyCollider(BlockGrid.Get(*this), layout);
}

using Tessarets::FurnitureData::WallDecorationSO;

void WallDecorationFurniture::SetupFurnitureData(bool isSetFurnitureBaseSoData) {
  FurnitureBase::SetupFurnitureData(isSetFurnitureBaseSoData);
  const auto* kind = dynamic_cast<const WallDecorationSO*>(GetFurnitureBaseSo());
  if (!kind) return;
  // The asset's zones hold even when its other data is not copied.
  furnitureSize = kind->furnitureSize;
  zoneCanPlace = kind->zoneCanPlace;
  if (!kind->isAnimation) return;
  // A missing library is not passed on here, so the picture from the base setup stays untouched.
  // UpdateSprite does pass null on, because it may have to stop a clip that is already running.
  if (const zeve::SpriteLibrary* library = Tessarets::FurnitureData::LibraryAt(kind->spriteLibraryList, colorIndex, kind->name()))
    PlayLibrary(library);
}

void WallDecorationFurniture::UpdateSprite(FurnitureBaseSO* furnitureBaseSo, int colour) {
  const auto* kind = dynamic_cast<const WallDecorationSO*>(furnitureBaseSo);
  const zeve::SpriteLibrary* library = kind && kind->isAnimation
                                           ? Tessarets::FurnitureData::LibraryAt(kind->spriteLibraryList, colour, kind->name())
                                           : nullptr;
  // This comes before the base call below: a clip still running from the former colour has to stop
  // before the plain picture is set.
  PlayLibrary(library);
  // A kind without frames for that colour still shows its picture.
  if (!library) FurnitureBase::UpdateSprite(furnitureBaseSo, colour);
}

void WallDecorationFurniture::PlayLibrary(const zeve::SpriteLibrary* library) {
  PlayLookLibrary(spriteLibrary.Get(*this), idleAnimation.Get(*this), library);
}

}  // namespace Furniture::NotInteract
