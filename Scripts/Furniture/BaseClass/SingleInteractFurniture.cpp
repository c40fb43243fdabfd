#include "Scripts/Furniture/BaseClass/SingleInteractFurniture.h"

#include "Scripts/Building/Grid/GridSystem.h"

namespace Furniture::BaseClass {

void SingleInteractFurniture::AddCounterInteractGrid() {
  ClearInteractGrid();
  Grid::GridSystem* grid = Grid::GridSystem::Instance;
  const Grid::GridCellData* anchor = GetCurrentGridCellData();
  if (!grid || !anchor) return;
  Grid::GridPosition at = anchor->gridPosition;
  int row = at.y == 0 ? 1 : at.y == 3 ? 2 : at.y;
  Grid::GridCellData* cell = nullptr;
  if (!grid->GetGridCellData(Grid::GridPosition{at.x, row}, cell)) return;
  if (!cell->CheckIsCanInteract() || cell->zoneID.shopZone != anchor->zoneID.shopZone) return;
  AddInteractCell(cell->gridPosition, false);
}

}  // namespace Furniture::BaseClass
