#include "Scripts/Furniture/BaseClass/MultiInteractFurniture.h"

#include <algorithm>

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

bool MultiInteractFurniture::GetFreeWorker() const {
  for (const Worker& w : workerArray)
    if (!w.characterWork) return true;
  return false;
}

void MultiInteractFurniture::SetSetWorkerArray(int count) {
  numberOfInteract = count;
  SetWorkerArray();
}

void MultiInteractFurniture::SetWorkerArray() { workerArray.assign(static_cast<size_t>(std::max(numberOfInteract, 0)), Worker{}); }

void MultiInteractFurniture::ResetInteractFurniture() {
  InteractFurnitureBase::ResetInteractFurniture();
  for (Worker& w : workerArray) w.ResetValue();
}

}  // namespace Furniture::BaseClass
