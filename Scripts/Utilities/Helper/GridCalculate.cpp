/*
 * Turns a grid position into the existing cells on its four sides. Both public lookups list their
 * own four positions and share one collector, which drops positions without a cell and, for
 * movement, cells that cannot be interacted with. The movement lookup then lets the grid system
 * choose among the rest by distance to a target point, and its Transform overload only converts
 * the arguments and forwards them.
 */
#include "Scripts/Utilities/Helper/GridCalculate.h"

#include "Scripts/Building/Grid/GridSystem.h"

namespace Utilities::Helper {
using Grid::GridCellData;
using Grid::GridPosition;
using Grid::GridSystem;

namespace {
template <size_t N>
void CollectCells(const GridPosition (&positions)[N], bool onlyInteractable, std::vector<GridCellData*>& out) {
  // Cleared before the grid check, so without a grid the caller gets an empty list, not stale
  // cells.
  out.clear();
  GridSystem* grid = GridSystem::Instance;
  if (!grid) return;
  for (GridPosition p : positions) {
    GridCellData* cell = nullptr;
    if (grid->GetGridCellData(p, cell) && (!onlyInteractable || cell->CheckIsCanInteract())) out.push_back(cell);
  }
}
}  // namespace

void GridCalculate::GetUpDownLeftRight(GridPosition gridPosition, std::vector<GridCellData*>& gridCellDatas) {
  const GridPosition around[] = {gridPosition + GridPosition(1, 0), gridPosition + GridPosition(-1, 0),
                                 gridPosition + GridPosition(0, 1), gridPosition + GridPosition(0, -1)};
  CollectCells(around, false, gridCellDatas);
}

GridCellData* GridCalculate::FindMoveGirdUpDownLeftRight(GridPosition gridPosition, zeve::Vector3 point) {
  const GridPosition around[] = {gridPosition + GridPosition(-1, 0), gridPosition + GridPosition(1, 0),
                                 gridPosition + GridPosition(0, 1), gridPosition + GridPosition(0, -1)};
  std::vector<GridCellData*> cells;
  CollectCells(around, true, cells);
  if (cells.empty()) return nullptr;
  // A non-empty list means the collector found a grid system, so Instance is not checked again.
  return GridSystem::Instance->CheckDistance(point, cells);
}

GridCellData* GridCalculate::FindMoveGirdUpDownLeftRight(const zeve::Transform& self, const zeve::Transform& point) {
  if (!GridSystem::Instance) return nullptr;
  GridPosition under = GridSystem::Instance->GetGridPosition(self.position().xy());
  return FindMoveGirdUpDownLeftRight(under, point.position());
}

}  // namespace Utilities::Helper
