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

}  // namespace Furniture::BaseClass
