#include "Scripts/Furniture/NotInteract/FloorDecorationFurniture.h"

#include "Engine/Core/ComponentFactory.h"
#include "Scripts/Building/Grid/GridCellData.h"
#include "Scripts/Furniture/SingleInteract/TableFurniture.h"

namespace Furniture::NotInteract {
ZEVE_REGISTER_COMPONENT(FloorDecorationFurniture);

bool FloorDecorationFurniture::CheckIsCanPlaceBuildingForSize(const Grid::GridCellData& cell,
                                                              const Grid::GridCellData& /*current*/, std::string& debug,
                                                              bool isCheckBuilding) {
  debug.clear();
  if (isCheckBuilding && cell.isHaveBuilding) {
    debug = "isHaveBuilding";
    return false;
  }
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
  if (kind && kind->GetSubFurnitureType() == Tessarets::FurnitureData::SubFurnitureType::Animation &&
      cell.gridPosition.y >= 4) {
    debug = "Can't Place In Wall";
    return false;
  }
  return true;
}

}  // namespace Furniture::NotInteract
