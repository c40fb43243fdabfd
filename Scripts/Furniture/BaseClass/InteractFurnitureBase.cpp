/*
 * Keeps the interaction cells of a piece in step with the grid and picks the cell an employee
 * walks to. Setup claims the piece's place and then lets the kind list its cells; each listed cell
 * carries a mark naming this piece, and clearing the list takes those marks back. Removal and
 * reset also go through the kind's ReleaseWorkers, which uses ReleaseHolder to take the job from
 * employees still assigned here.
 */
#include "Scripts/Furniture/BaseClass/InteractFurnitureBase.h"

#include "Engine/Path/GridGraph.h"
#include "Scripts/Building/Grid/GridSystem.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Scripts/Character/Employee/CharacterWorkBehavior.h"
#include "Scripts/Save/SaveSystem.h"
#include "Scripts/WorkInRestaurant/WorkManager.h"

namespace Furniture::BaseClass {

bool InteractFurnitureBase::GetInteractGrid(zeve::Vector3 currentPosition, Grid::GridCellData*& gridCellData) {
  return NearestInteractCell(currentPosition, gridCellData, true);
}

bool InteractFurnitureBase::NearestInteractCell(zeve::Vector3 currentPosition, Grid::GridCellData*& gridCellData,
                                                bool skipBuilt) {
  gridCellData = nullptr;
  Grid::GridSystem* grid = Grid::GridSystem::Instance;
  if (!grid) return false;
  // Starting at the unreachable count and replacing it on a strictly smaller one keeps the earlier
  // cell on ties: counts 5, 3, 3 give the second cell.
  int best = zeve::Path::kUnreachable;
  for (const Grid::GridPosition& p : interactGridList) {
    Grid::GridCellData* cell = nullptr;
    // The lookup comes first, so a position outside the grid is skipped before the cell pointer is
    // read.
    if (!grid->GetGridCellData(p, cell) || cell->isSomeoneInteract || (skipBuilt && cell->isHaveBuilding)) continue;
    zeve::Vector3 centre = cell->centerPosition;
    centre.z = 0;
    // Unreachable cells never win, so a piece walled off from the employee gives no cell.
    const int count = grid->CheckDistance(currentPosition, centre);
    if (count < best) {
      best = count;
      gridCellData = cell;
    }
  }
  return gridCellData != nullptr;
}

bool InteractFurnitureBase::GetInteractGrid(CharacterWorkBehavior& characterWorkBehavior,
                                            Grid::GridCellData*& gridCellData) {
  // Goes through the virtual position overload, so a kind that overrides that one changes both.
  return GetInteractGrid(characterWorkBehavior.transform().position(), gridCellData);
}

void InteractFurnitureBase::ResetInteractFurniture() {
  if (Grid::GridSystem* grid = Grid::GridSystem::Instance)
    for (const Grid::GridPosition& p : interactGridList) {
      Grid::GridCellData* cell = nullptr;
      if (grid->GetGridCellData(p, cell)) cell->SetIsHaveInteract(false);
    }
  // Runs even without a grid. The interaction cells stay listed and marked as this piece's; just
  // their occupied flags were cleared above.
  ReleaseWorkers();
}

void InteractFurnitureBase::TraceWorkStep(const char* step, const CharacterWorkBehavior& employee, bool withSaveDebug) {
  const WorkManager* board = WorkManager::Instance;
  if (!board || !board->isShowDebug || (withSaveDebug && !Save::SaveSystem::IsShowDebug)) return;
  zeve::Log::Info(std::string("\"----------") + step + " | " + employee.gameObject().name());
}

void InteractFurnitureBase::ReleaseHolder(CharacterWorkBehavior* holder) {
  // An employee may have been given another job since it took the slot; that job must survive, so
  // the reservation is cleared only while it still names this piece.
  if (holder && holder->reserveWork.get() == this) holder->ClearReserveWork();
}

bool InteractFurnitureBase::SetupGrid(bool isSetFurnitureBaseSoData) {
  if (!FurnitureBase::SetupGrid(isSetFurnitureBaseSoData)) return false;
  // Comes after the base claim because the kinds work out their cells from the anchor cell. A
  // failed claim adds none.
  AddInteractGrid();
  return true;
}

void InteractFurnitureBase::ClearInteractGrid() {
  if (Grid::GridSystem* grid = Grid::GridSystem::Instance)
    for (Grid::GridPosition at : interactGridList) {
      Grid::GridCellData* cell = nullptr;
      // Takes away this piece alone, since a cell can be worked from by several pieces.
      if (grid->GetGridCellData(at, cell)) cell->RemoveInteractFurniture(this);
    }
  interactGridList.clear();
}

bool InteractFurnitureBase::AddInteractCell(Grid::GridPosition position, bool mustBeInteractable) {
  Grid::GridSystem* grid = Grid::GridSystem::Instance;
  Grid::GridCellData* cell = nullptr;
  if (!grid || !grid->GetGridCellData(position, cell)) return false;
  if (mustBeInteractable && !cell->CheckIsCanInteract()) return false;
  // Listing and marking go together: ClearInteractGrid finds the marks to remove through this
  // list.
  interactGridList.push_back(position);
  cell->SetIsInteractGrid(true, this);
  return true;
}

void InteractFurnitureBase::RemoveFurniture(bool isRefund) {
  // Must precede ClearInteractGrid: a kind's ReleaseWorkers may walk interactGridList to clear
  // occupied flags, and would find it empty afterwards.
  ReleaseWorkers();
  ClearInteractGrid();
  FurnitureBase::RemoveFurniture(isRefund);
}

void InteractFurnitureBase::MoveFurniture(Grid::GridCellData& cell) {
  // Done before the base moves the piece, while the list still holds the cells of the old place.
  ClearInteractGrid();
  FurnitureBase::MoveFurniture(cell);
}

}  // namespace Furniture::BaseClass
