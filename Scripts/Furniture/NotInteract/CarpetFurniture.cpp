/*
 * Places a carpet at its cell's centre, fits its picture and collider to the footprint, and
 * decides which cells accept it. The size check runs the anchor check first and then adds the
 * floor rule, and a refusal leaves its reason in debug.
 */
#include "Scripts/Furniture/NotInteract/CarpetFurniture.h"

#include "Engine/Core/ComponentFactory.h"
#include "Scripts/Building/Grid/GridCellData.h"
#include "Scripts/Building/Grid/GridSystem.h"
#include "Scripts/Furniture/NotInteract/FootprintLayout.h"

namespace Furniture::NotInteract {
ZEVE_REGISTER_COMPONENT(CarpetFurniture);

void CarpetFurniture::SetSortingOrderAndPosition(Grid::GridCellData& cellData) {
  zeve::Vector3 centre = cellData.centerPosition;
  centre.z = 0;
  transform().SetPosition(centre);
}

void CarpetFurniture::LayOutFootprint() {
  const std::optional<FootprintLayout> layout = CarpetLayout(GetCurrentSize(), Grid::GridSystem::GetCellSize());
  if (!layout) return;
  ApplySprite(MainSpritePart(), *layout);
  ApplyCollider(floorGrid.Get(*this), *layout);
}

bool CarpetFurniture::CheckIsCanPlaceBuilding(const Grid::GridCellData& cell, std::string& debug, bool isCheckBuilding) {
  debug.clear();
  // With isCheckBuilding off only this carpet test is skipped; the kitchen still refuses. Since
  // debug was cleared above, an accepted cell returns with no reason left from an earlier one.
  if (isCheckBuilding && cell.isHaveCarpetFurniture) {
    debug = "isHaveCarpetFurniture";
    return false;
  }
  if (cell.zoneID.shopZone == Zone::ShopZone::Kitchen) {
    debug = "Can't Place In Kitchen";
    return false;
  }
  return true;
}

bool CarpetFurniture::CheckIsCanPlaceBuildingForSize(const Grid::GridCellData& cell, const Grid::GridCellData& /*current*/,
                                                     std::string& debug, bool isCheckBuilding) {
  if (!CheckIsCanPlaceBuilding(cell, debug, isCheckBuilding)) return false;
  if (cell.gridType != Grid::GridType::Floor) {
    debug = "Can't Place In Wall";
    return false;
  }
  return true;
}

}  // namespace Furniture::NotInteract
