#include "Scripts/Furniture/BaseClass/InteractFurnitureBase.h"

#include "Scripts/Building/Grid/GridSystem.h"

namespace Furniture::BaseClass {

void InteractFurnitureBase::ResetInteractFurniture() {
  if (Grid::GridSystem* grid = Grid::GridSystem::Instance)
    for (const Grid::GridPosition& p : interactGridList) {
      Grid::GridCellData* cell = nullptr;
      if (grid->GetGridCellData(p, cell)) cell->SetIsHaveInteract(false);
    }
  worker.ResetValue();
}

bool InteractFurnitureBase::SetupGrid(bool isSetFurnitureBaseSoData) {
  if (!FurnitureBase::SetupGrid(isSetFurnitureBaseSoData)) return false;
  AddInteractGrid();
  return true;
}

void InteractFurnitureBase::ClearInteractGrid() {
  if (Grid::GridSystem* grid = Grid::GridSystem::Instance)
    for (Grid::GridPosition at : interactGridList) {
      Grid::GridCellData* cell = nullptr;
      if (grid->GetGridCellData(at, cell)) cell->RemoveInteractFurniture(this);
    }
  interactGridList.clear();
}

bool InteractFurnitureBase::AddInteractCell(Grid::GridPosition position, bool mustBeInteractable) {
  Grid::GridSystem* grid = Grid::GridSystem::Instance;
  Grid::GridCellData* cell = nullptr;
  if (!grid || !grid->GetGridCellData(position, cell)) return false;
  if (mustBeInteractable && !cell->CheckIsCanInteract()) return false;
  interactGridList.push_back(position);
  cell->SetIsInteractGrid(true, this);
  return true;
}

void InteractFurnitureBase::RemoveFurniture(bool isRefund) {
  ClearInteractGrid();
  FurnitureBase::RemoveFurniture(isRefund);
}

void InteractFurnitureBase::MoveFurniture(Grid::GridCellData& cell) {
  ClearInteractGrid();
  FurnitureBase::MoveFurniture(cell);
}

}  // namespace Furniture::BaseClass
