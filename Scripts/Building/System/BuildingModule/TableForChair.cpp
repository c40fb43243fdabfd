/*
 * Walks the registry's tables and lists, for each one that has a grid position, the neighbouring
 * cells where a chair could still go.
 */
#include "Scripts/Building/System/BuildingModule/TableForChair.h"

#include "Scripts/Building/Data/FurnitureDataManager.h"
#include "Scripts/Building/Grid/GridSystem.h"
#include "Scripts/Furniture/NotInteract/ChairFurniture.h"

namespace System::BuildingModule {

std::vector<TableForChair> CollectFreeSeats() {
  std::vector<TableForChair> tables;
  Data::FurnitureDataManager* registry = Data::FurnitureDataManager::Instance;
  Grid::GridSystem* grid = Grid::GridSystem::Instance;
  if (!registry) return tables;
  for (const auto& ref : registry->allTableList) {
    Furniture::SingleInteract::TableFurniture* table = ref.get();
    if (!table || !table->currentGridPosition) continue;
    std::vector<GridCellDataDirections> seats;
    for (Directions side : {Directions::Left, Directions::Right}) {
      const auto& seat = side == Directions::Left ? table->leftFoodOnTable : table->rightFoodOnTable;
      // A table at (5, 2) gives (6, 2) for its left seat and (3, 2) for its right.
      const Grid::GridPosition at = SeatCell(*table->currentGridPosition, side);
      Grid::GridCellData* cell = nullptr;
      // The lookup must come before the building test, which reads the cell it fills in.
      if (seat.chair || !grid || !grid->GetGridCellData(at, cell) || cell->isHaveBuilding) continue;
      seats.push_back({at, side});
    }
    // A table without a free seat is still added, with an empty list.
    tables.emplace_back(table, std::move(seats));
  }
  return tables;
}

}  // namespace System::BuildingModule
