/*
 * Runs the reserve, interact and finish steps on one slot, and picks the interaction cell for
 * counters. Every step after reserving compares the caller with the slot's holder, so calls from
 * other employees have no effect.
 */
#include "Scripts/Furniture/BaseClass/SingleInteractFurniture.h"

#include "Scripts/Building/Grid/GridSystem.h"
#include "Scripts/Character/Employee/CharacterWorkBehavior.h"

namespace Furniture::BaseClass {

bool SingleInteractFurniture::IsCanReserve(CharacterWorkBehavior& characterWorkBehavior) {
  return !worker.characterWork && !characterWorkBehavior.isWorking;
}

void SingleInteractFurniture::ReserveCounter(CharacterWorkBehavior& characterWorkBehavior) {
  // A second employee is turned away silently, so a caller that must know whether it got the slot
  // has to check the holder afterwards.
  if (!worker.characterWork) worker = Worker(&characterWorkBehavior);
}

bool SingleInteractFurniture::IsCanInteract(CharacterWorkBehavior& characterWorkBehavior) {
  return worker.IsHeldBy(characterWorkBehavior) && !worker.working;
}

void SingleInteractFurniture::Interact(CharacterWorkBehavior& characterWorkBehavior) {
  if (!worker.IsHeldBy(characterWorkBehavior)) return;
  worker.working = true;
  characterWorkBehavior.isWorking = true;
}

void SingleInteractFurniture::FinishInteract(CharacterWorkBehavior& characterWorkBehavior) {
  if (!worker.IsHeldBy(characterWorkBehavior)) return;
  worker.ResetValue();
  ReleaseHolder(&characterWorkBehavior);
}

void SingleInteractFurniture::ReleaseSlotOf(const CharacterWorkBehavior& characterWorkBehavior) {
  if (worker.IsHeldBy(characterWorkBehavior)) worker.ResetValue();
}

void SingleInteractFurniture::ReleaseWorkers() {
  // Taken before the reset empties the slot, so the employee can still be told.
  CharacterWorkBehavior* holder = worker.characterWork.get();
  worker.ResetValue();
  ReleaseHolder(holder);
}

void SingleInteractFurniture::AddCounterInteractGrid() {
  ClearInteractGrid();
  Grid::GridSystem* grid = Grid::GridSystem::Instance;
  const Grid::GridCellData* anchor = GetCurrentGridCellData();
  if (!grid || !anchor) return;
  Grid::GridPosition at = anchor->gridPosition;
  // A counter at (6, 0) is worked from (6, 1) and one at (6, 3) from (6, 2), while one at (6, 1)
  // keeps row 1, its own cell, which the check below is left to refuse.
  int row = at.y == 0 ? 1 : at.y == 3 ? 2 : at.y;
  Grid::GridCellData* cell = nullptr;
  if (!grid->GetGridCellData(Grid::GridPosition{at.x, row}, cell)) return;
  // The zone must match the anchor's, so a counter is not worked from across a zone border.
  if (!cell->CheckIsCanInteract() || cell->zoneID.shopZone != anchor->zoneID.shopZone) return;
  AddInteractCell(cell->gridPosition, false);
}

}  // namespace Furniture::BaseClass
