#include "Scripts/Furniture/NotInteract/CarpetFurniture.h"

#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Scripts/Building/Grid/GridSystem.h"
#include "Scripts/Save/SaveSystem.h"

namespace Furniture::NotInteract {
ZEVE_REGISTER_COMPONENT(CarpetFurniture);

bool CarpetFurniture::SetupGrid(bool isSetFurnitureBaseSoData) {
  SetupFurnitureData(isSetFurnitureBaseSoData);
  Grid::GridSystem* grid = Grid::GridSystem::Instance;
  Grid::GridCellData* anchor = nullptr;
  if (!grid || !grid->GetGridCellData(transform().position().xy(), anchor)) {
    if (Save::SaveSystem::IsShowDebug) zeve::Log::Info("Can't Found Grid " + gameObject().Path());
    return false;
  }
  currentGridPosition = anchor->gridPosition;
  sizeFurnitureGridCellList.clear();
  auto [width, height] = GetFurnitureSize();
  for (int i = 0; i < width; ++i)
    for (int j = 0; j < height; ++j) {
      Grid::GridCellData* cell = nullptr;
      if (!grid->GetGridCellData(Grid::GridPosition{anchor->gridPosition.x - i, anchor->gridPosition.y + j}, cell))
        continue;
      cell->SetIsHaveCarpetFurniture(true, this);
      sizeFurnitureGridCellList.push_back(cell->gridPosition);
    }
  Zone::Data::ZoneData* zone = nullptr;
  if (grid->GetZoneData(anchor->zoneID, zone)) zone->AddFurniture(this);
  SetupSelect();
  return true;
}

void CarpetFurniture::SetSortingOrderAndPosition(Grid::GridCellData& cellData) {
  zeve::Vector3 centre = cellData.centerPosition;
  centre.z = 0;
  transform().SetPosition(centre);
}

bool CarpetFurniture::CheckIsCanPlaceBuilding(const Grid::GridCellData& cell, std::string& debug, bool isCheckBuilding) {
  debug.clear();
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
