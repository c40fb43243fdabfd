#pragma once
// Food passes and dish returns are worked from the cell below them.
#include <string>

#include "Scripts/Building/Grid/GridSystem.h"

namespace Furniture::SingleInteract {

// False, with the reason, when the cell below exists and holds a building.
inline bool BelowCellIsFree(const Grid::GridCellData& cell, std::string& debug) {
  debug.clear();
  Grid::GridSystem* grid = Grid::GridSystem::Instance;
  Grid::GridCellData* below = nullptr;
  if (grid && grid->GetGridCellData(Grid::GridPosition{cell.gridPosition.x, cell.gridPosition.y - 1}, below) &&
      below->isHaveBuilding) {
    debug = "position.y -= 1 isHaveBuilding";
    return false;
  }
  return true;
}

}  // namespace Furniture::SingleInteract
