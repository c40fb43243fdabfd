/*
 * Sets up a placed floor decoration from its asset, lays out its picture and box, and decides
 * which grid cells may carry it. Setup first puts the click area, marker, tag and layer back to
 * those of a plain piece and then turns them on for a radio, so a piece that changes from radio to
 * another kind loses them. Setup and recolouring hand the sprite library of an animated kind to
 * PlayLookLibrary.
 */
#include "Scripts/Furniture/NotInteract/FloorDecorationFurniture.h"

#include "Engine/Core/ComponentFactory.h"
#include "Scripts/Building/Grid/GridCellData.h"
#include "Scripts/Building/Grid/GridSystem.h"
#include "Scripts/Furniture/ClickInteractManager.h"
#include "Scripts/Furniture/NotInteract/FootprintLayout.h"
#include "Scripts/Furniture/NotInteract/LookLibrary.h"
#include "Scripts/Furniture/SingleInteract/TableFurniture.h"
#include "Scripts/UI/Phone/Radio/JunkOpenRadio.h"

namespace Furniture::NotInteract {
ZEVE_REGISTER_COMPONENT(FloorDecorationFurniture);

void FloorDecorationFurniture::SetupFurnitureData(bool isSetFurnitureBaseSoData) {
  FurnitureBase::SetupFurnitureData(isSetFurnitureBaseSoData);
  zeve::BoxCollider2D* radio = radioCollider2D.Get(*this);
  ChangeMouseOverOnSelect* marker = changeMouseOverOnSelect.Get(*this);
  if (radio) radio->SetEnabled(false);
  if (marker) marker->SetEnabled(false);
  gameObject().tag = "Untagged";
  gameObject().layer = 0;
  // The cast gives null for a missing asset or one of another type; the piece then keeps the plain
  // state set above.
  const auto* kind = dynamic_cast<const Tessarets::FurnitureData::FloorDecorationSO*>(GetFurnitureBaseSo());
  if (!kind) return;
  SetGroundShadow(kind->shadowSprite, kind->shadowPosition);
  furnitureSize = kind->furnitureSize;
  if (kind->subFurnitureType == Tessarets::FurnitureData::SubFurnitureType::Animation)
    PlayLookLibrary(spriteLibrary.Get(*this), idleAnimation.Get(*this),
                    Tessarets::FurnitureData::LibraryAt(kind->spriteLibraryList, colorIndex, kind->name()));
  if (!kind->isRadio) return;
  // Setup can run again on the same object, so this check keeps a second JunkOpenRadio from being
  // stacked on the first.
  if (!gameObject().GetComponent<JunkOpenRadio>()) gameObject().AddComponent<JunkOpenRadio>();
  if (radio) {
    radio->offset = kind->radioOffset;
    radio->size = kind->radioSize;
    radio->SetEnabled(true);
  }
  if (marker) marker->SetEnabled(true);
  gameObject().tag = "Radio";
  gameObject().layer = ClickInteractManager::kPropLayer;
}

void FloorDecorationFurniture::UpdateSprite(FurnitureBaseSO* furnitureBaseSo, int colour) {
  const auto* kind = dynamic_cast<const Tessarets::FurnitureData::FloorDecorationSO*>(furnitureBaseSo);
  const zeve::SpriteLibrary* library =
      kind && kind->subFurnitureType == Tessarets::FurnitureData::SubFurnitureType::Animation
          ? Tessarets::FurnitureData::LibraryAt(kind->spriteLibraryList, colour, kind->name())
          : nullptr;
  // Runs with a null library too, so that an old clip has stopped before the base class sets the
  // plain picture below.
  PlayLookLibrary(spriteLibrary.Get(*this), idleAnimation.Get(*this), library);
  // A kind without frames for that colour still shows its picture.
  if (!library) FurnitureBase::UpdateSprite(furnitureBaseSo, colour);
}

void FloorDecorationFurniture::LayOutFootprint() {
  const FootprintLayout layout = FloorDecorationLayout(GetCurrentSize(), Grid::GridSystem::GetCellSize());
  ApplySprite(MainSpritePart(), layout);
  ApplyCollider(BlockGrid.Get(*this), layout);
}

// The tests run in order and the first refusal leaves its reason in debug; on success debug is
// empty.
bool FloorDecorationFurniture::CheckIsCanPlaceBuildingForSize(const Grid::GridCellData& cell,
                                                              const Grid::GridCellData& /*current*/, std::string& debug,
                                                              bool isCheckBuilding) {
  debug.clear();
  // With isCheckBuilding false an occupied cell passes this test, but the later ones still hold.
  if (isCheckBuilding && cell.isHaveBuilding) {
    debug = "isHaveBuilding";
    return false;
  }
  // Empty references are skipped. One user that is not a table refuses the cell, even when a table
  // uses it as well.
  for (const auto& user : cell.interactFurnitureInGird)
    if (user && !dynamic_cast<const SingleInteract::TableFurniture*>(user.get())) {
      debug = "isInteractGrid";
      return false;
    }
  if (!CanPlaceInKitchen() && cell.zoneID.shopZone == Zone::ShopZone::Kitchen) {
    debug = "Can't Place In Kitchen";
    return false;
  }
  const FurnitureBaseSO* kind = GetFurnitureBaseSo();
  // For an animated kind row 3 still passes and row 4 is refused. Without an asset this test is
  // skipped.
  if (kind && kind->GetSubFurnitureType() == Tessarets::FurnitureData::SubFurnitureType::Animation &&
      cell.gridPosition.y >= 4) {
    debug = "Can't Place In Wall";
    return false;
  }
  return true;
}

}  // namespace Furniture::NotInteract
