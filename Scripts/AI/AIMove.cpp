#include "Scripts/AI/AIMove.h"

#include "Engine/Core/GameObject.h"
#include "Scripts/Building/Grid/GridCellData.h"
#include "Scripts/Building/Grid/GridSystem.h"

bool AIMove::CheckIsHaveTwoAiInGrid() const {
  Grid::GridSystem* grid = Grid::GridSystem::Instance;
  if (!grid) return false;
  auto [found, cell] = grid->GetGridCellData(transform().position().xy());
  return found && cell->HaveTwoAiInGrid();
}
