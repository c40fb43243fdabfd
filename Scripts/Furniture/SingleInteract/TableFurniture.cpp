#include "Scripts/Furniture/SingleInteract/TableFurniture.h"

#include <string>

#include "Engine/Core/ComponentFactory.h"
#include "Scripts/Building/Grid/GridSystem.h"
#include "Scripts/Building/System/BuildingSystem.h"
#include "Scripts/Furniture/NotInteract/ChairFurniture.h"

namespace Furniture::SingleInteract {
ZEVE_REGISTER_COMPONENT(TableFurniture);

void TableFurniture::AddInteractGrid() {
  ClearInteractGrid();
  for (Grid::GridPosition at : interactForBuildingGridList)
    if (Grid::GridSystem* grid = Grid::GridSystem::Instance) {
      Grid::GridCellData* cell = nullptr;
      if (grid->GetGridCellData(at, cell)) cell->RemoveInteractFurniture(this);
    }
  interactForBuildingGridList.clear();
  Grid::GridSystem* grid = Grid::GridSystem::Instance;
  if (!grid || !currentGridPosition) return;
  const Grid::GridPosition at = *currentGridPosition;
  const Grid::GridPosition candidates[] = {{at.x, at.y + 1}, {at.x, at.y - 1}, {at.x - 1, at.y - 1}, {at.x - 1, at.y + 1}};
  for (Grid::GridPosition candidate : candidates) {
    Grid::GridCellData* cell = nullptr;
    if (!grid->GetGridCellData(candidate, cell) || !cell->CheckIsCanInteractTable()) continue;
    interactForBuildingGridList.push_back(candidate);
    AddInteractCell(candidate, false);
  }
}

void TableFurniture::AddChair(NotInteract::ChairFurniture* chair) {
  if (!chair) return;
  FoodOnTable* seat = chair->direction == Directions::Right  ? &rightFoodOnTable
                      : chair->direction == Directions::Left ? &leftFoodOnTable
                                                                   : nullptr;
  if (!seat) return;
  seat->chair = chair;
  ++availableSeatAmount;
  chair->table = this;
}

bool TableFurniture::CheckIsCanPlaceBuilding(const Grid::GridCellData& cell, std::string& debug, bool isCheckBuilding) {
  debug.clear();
  if (isCheckBuilding && cell.isHaveBuilding) {
    debug = "isHaveBuilding";
    return false;
  }
  if (!cell.isInteractGrid) return true;
  for (const auto& user : cell.interactFurnitureInGird)
    if (dynamic_cast<const TableFurniture*>(user.get())) {
      debug = "Can PlaceBuilding building is TableFurniture";
      return true;
    }
  debug = "isInteractGrid";
  return false;
}

namespace {
// Floor cells of the column that hold a table.
int TablesInColumn(int x) {
  Grid::GridSystem* grid = Grid::GridSystem::Instance;
  int count = 0;
  for (int y = 0; grid && y <= 3; ++y) {
    Grid::GridCellData* cell = nullptr;
    if (grid->GetGridCellData(Grid::GridPosition{x, y}, cell) && cell->isHaveBuilding &&
        dynamic_cast<const TableFurniture*>(cell->building.get()))
      ++count;
  }
  return count;
}
}  // namespace

bool TableFurniture::CheckIsCanPlaceBuildingForSize(const Grid::GridCellData& cell, const Grid::GridCellData& current,
                                                    std::string& debug, bool isCheckBuilding) {
  debug.clear();
  // A table lies in one zone: the one under the pointer.
  const Grid::GridCellData* pointer = BuildingSystem::Instance ? BuildingSystem::Instance->GetCurrentGridCellData() : nullptr;
  if (!(cell.zoneID == (pointer ? pointer->zoneID : current.zoneID))) {
    debug = "TableFurniture shopZone wrong";
    return false;
  }
  if (isCheckBuilding && cell.isHaveBuilding) {
    debug = "isHaveBuilding";
    return false;
  }
  if (!CanPlaceInKitchen() && cell.zoneID.shopZone == Zone::ShopZone::Kitchen) {
    debug = "Can't Place In Kitchen";
    return false;
  }
  if (!isCheckBuilding || !cell.isInteractGrid) return true;
  for (const auto& user : cell.interactFurnitureInGird) {
    if (!user) continue;
    if (TablesInColumn(cell.gridPosition.x) >= 3) {
      debug = "Full furniture in this X position : " + std::to_string(cell.gridPosition.x);
      return false;
    }
    const auto* table = dynamic_cast<const TableFurniture*>(user.get());
    if (!table) {
      debug = "isInteractGrid";
      return false;
    }
    if (table->currentGridPosition && table->currentGridPosition->x == current.gridPosition.x) {
      debug = "Can PlaceBuilding building is TableFurniture";
      return true;
    }
  }
  return true;
}

}  // namespace Furniture::SingleInteract
