#pragma once
// Neighbours of a grid cell. All lookups go through GridSystem::Instance; without a grid
// system there are no cells.
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Math.h"
#include "Scripts/Building/Grid/GridCellData.h"
#include "Scripts/Building/Grid/GridPosition.h"

namespace Utilities::Helper {

class GridCalculate {
 public:
  // Fills `gridCellDatas` anew with the cells that exist at (x+1, y), (x-1, y), (x, y+1), (x, y-1).
  static void GetUpDownLeftRight(Grid::GridPosition gridPosition, std::vector<Grid::GridCellData*>& gridCellDatas);
  // Of the neighbours (x-1, y), (x+1, y), (x, y+1), (x, y-1) that exist and can be interacted
  // with, the one nearest the point by path; null when none qualifies.
  static Grid::GridCellData* FindMoveGirdUpDownLeftRight(Grid::GridPosition gridPosition, zeve::Vector3 point);
  // The same from the cell under `self` toward the position of `point`.
  static Grid::GridCellData* FindMoveGirdUpDownLeftRight(const zeve::Transform& self, const zeve::Transform& point);
};

}  // namespace Utilities::Helper
