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

}  // namespace System::BuildingModule
