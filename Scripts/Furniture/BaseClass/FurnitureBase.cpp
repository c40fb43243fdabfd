#include "Scripts/Furniture/BaseClass/FurnitureBase.h"

#include "Scripts/Building/Grid/GridSystem.h"

namespace Furniture::BaseClass {

bool FurnitureBase::BlocksPath() const {
  const Tessarets::FurnitureData::FurnitureBaseSO* kind = GetFurnitureBaseSo();
  return !kind || kind->blocksPath;
}

Grid::GridCellData* FurnitureBase::GetCurrentGridCellData() const {
  Grid::GridSystem* grid = Grid::GridSystem::Instance;
  if (!grid || !currentGridPosition) return nullptr;
  Grid::GridCellData* cell = nullptr;
  grid->GetGridCellData(*currentGridPosition, cell);
  return cell;
}

}  // namespace Furniture::BaseClass
