#include "Scripts/Furniture/BaseClass/MultiInteractFurniture.h"

#include "Scripts/Building/Grid/GridSystem.h"

namespace Furniture::BaseClass {

void MultiInteractFurniture::AddInteractGrid() {
  ClearInteractGrid();
  Grid::GridSystem* grid = Grid::GridSystem::Instance;
  const Grid::GridCellData* anchor = GetCurrentGridCellData();
  if (!grid || !anchor) return;
  for (int i = 0; i < numberOfInteract; ++i) {
    Grid::GridCellData* cell = nullptr;
    if (!grid->GetGridCellData(Grid::GridPosition{anchor->gridPosition.x - i, anchor->gridPosition.y - 1}, cell)) continue;
    if (!cell->CheckIsCanInteract() || cell->zoneID.shopZone != anchor->zoneID.shopZone) continue;
    AddInteractCell(cell->gridPosition, false);
  }
}

}  // namespace Furniture::BaseClass
