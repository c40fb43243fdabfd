#pragma once
// A table with its free seat cells, each with the side a chair there would take.
#include <vector>

#include "Engine/Core/Object.h"
#include "Scripts/Animation/Directions.h"
#include "Scripts/Building/Grid/GridPosition.h"
#include "Scripts/Furniture/SingleInteract/TableFurniture.h"

namespace System::BuildingModule {

struct GridCellDataDirections {
  Grid::GridPosition gridCellData;
  Directions directions = Directions::Left;
};

struct TableForChair {
  zeve::Ref<Furniture::SingleInteract::TableFurniture> tableFurniture;
  Directions directions = Directions::Left;  // the side a chair takes at the table
  std::vector<GridCellDataDirections> gridCellDataAndDirectionsList;

  TableForChair() = default;
  TableForChair(Furniture::SingleInteract::TableFurniture* table, std::vector<GridCellDataDirections> list)
      : tableFurniture(table), gridCellDataAndDirectionsList(std::move(list)) {}
};

// The left seat's chair stands one column to the table's grid-left, the right seat's two columns
// to its grid-right.
inline Grid::GridPosition SeatCell(Grid::GridPosition anchor, Directions side) {
  return side == Directions::Left ? Grid::GridPosition{anchor.x + 1, anchor.y} : Grid::GridPosition{anchor.x - 2, anchor.y};
}

// Every placed table in the registry's order, each with its seats a chair could take: no chair
// on the seat and nothing built on its cell.
std::vector<TableForChair> CollectFreeSeats();

}  // namespace System::BuildingModule
