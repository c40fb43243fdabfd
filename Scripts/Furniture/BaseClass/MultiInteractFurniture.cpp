/*
 * Runs the reserve, interact and finish steps for a piece that several employees can use at once.
 * Reserving writes the employee into a free slot, and the later steps find that slot again by its
 * holder, so an employee without a slot passes through them with no effect. Slots and interaction
 * cells are separate lists: cells that are unusable are left out, so a slot's index need not match
 * a cell's index.
 */
#include "Scripts/Furniture/BaseClass/MultiInteractFurniture.h"

#include <algorithm>

#include "Scripts/Building/Grid/GridSystem.h"
#include "Scripts/Character/Employee/CharacterWorkBehavior.h"

namespace Furniture::BaseClass {

void MultiInteractFurniture::AddInteractGrid() {
  ClearInteractGrid();
  Grid::GridSystem* grid = Grid::GridSystem::Instance;
  const Grid::GridCellData* anchor = GetCurrentGridCellData();
  if (!grid || !anchor) return;
  for (int i = 0; i < numberOfInteract; ++i) {
    Grid::GridCellData* cell = nullptr;
    // Cells run leftwards in the row below the anchor: with three slots and the anchor at (5, 4)
    // they are (5, 3), (4, 3) and (3, 3). A missing cell skips just that one.
    if (!grid->GetGridCellData(Grid::GridPosition{anchor->gridPosition.x - i, anchor->gridPosition.y - 1}, cell)) continue;
    if (!cell->CheckIsCanInteract() || cell->zoneID.shopZone != anchor->zoneID.shopZone) continue;
    // The interactable check was already made above, so it is not asked for again.
    AddInteractCell(cell->gridPosition, false);
  }
}

bool MultiInteractFurniture::IsCanReserve(CharacterWorkBehavior& characterWorkBehavior) {
  return GetFreeWorker() && !characterWorkBehavior.isWorking;
}

void MultiInteractFurniture::ReserveCounter(CharacterWorkBehavior& characterWorkBehavior) {
  Worker* slot = nullptr;
  // The holder check stops one employee from filling two slots, which would leave the second one
  // held after FinishInteract frees the first.
  if (GetWorkerByCharacter(characterWorkBehavior) || !GetFreeWorker(slot)) return;
  *slot = Worker(&characterWorkBehavior);
}

bool MultiInteractFurniture::IsCanInteract(CharacterWorkBehavior& characterWorkBehavior) {
  const Worker* slot = GetWorkerByCharacter(characterWorkBehavior);
  return slot && !slot->working;
}

void MultiInteractFurniture::Interact(CharacterWorkBehavior& characterWorkBehavior) {
  Worker* slot = GetWorkerByCharacter(characterWorkBehavior);
  if (!slot) return;
  // Both flags are needed: the slot's makes IsCanInteract refuse a second start, the employee's
  // makes IsCanReserve refuse it at other pieces.
  slot->working = true;
  characterWorkBehavior.isWorking = true;
}

void MultiInteractFurniture::FinishInteract(CharacterWorkBehavior& characterWorkBehavior) {
  Worker* slot = GetWorkerByCharacter(characterWorkBehavior);
  // A repeated finish, or one after a reset, finds no slot and changes nothing.
  if (!slot) return;
  slot->ResetValue();
  ReleaseHolder(&characterWorkBehavior);
}

Worker* MultiInteractFurniture::GetWorkerByCharacter(const CharacterWorkBehavior& characterWorkBehavior) {
  for (Worker& slot : workerArray)
    if (slot.IsHeldBy(characterWorkBehavior)) return &slot;
  return nullptr;
}

bool MultiInteractFurniture::GetFreeWorker() const {
  return std::any_of(workerArray.begin(), workerArray.end(), [](const Worker& w) { return !w.characterWork; });
}

bool MultiInteractFurniture::GetFreeWorker(Worker*& freeWorker) {
  freeWorker = nullptr;
  for (Worker& slot : workerArray)
    if (!slot.characterWork) {
      freeWorker = &slot;
      return true;
    }
  return false;
}

void MultiInteractFurniture::SetSetWorkerArray(int count) {
  numberOfInteract = count;
  SetWorkerArray();
}

// A negative count gives no slots; without the clamp the cast would turn -1 into a huge size.
// Existing slots are overwritten without telling their holders, so release them first.
void MultiInteractFurniture::SetWorkerArray() { workerArray.assign(static_cast<size_t>(std::max(0, numberOfInteract)), Worker()); }

void MultiInteractFurniture::SetGridIsHaveInteract(Grid::GridPosition position, bool isHaveInteract) {
  Grid::GridSystem* grid = Grid::GridSystem::Instance;
  Grid::GridCellData* cell = nullptr;
  // Positions that are not among this piece's cells are ignored, so it cannot change the flag of a
  // cell it does not work from.
  if (!grid || std::find(interactGridList.begin(), interactGridList.end(), position) == interactGridList.end()) return;
  if (grid->GetGridCellData(position, cell)) cell->SetIsHaveInteract(isHaveInteract);
}

void MultiInteractFurniture::ReleaseSlotOf(const CharacterWorkBehavior& characterWorkBehavior) {
  // Unlike FinishInteract, this leaves the employee's reservation alone.
  for (Worker& slot : workerArray)
    if (slot.IsHeldBy(characterWorkBehavior)) slot.ResetValue();
}

void MultiInteractFurniture::ReleaseWorkers() {
  for (Worker& slot : workerArray) {
    // Read before the reset, which empties the slot's reference and would lose the employee to
    // release.
    CharacterWorkBehavior* holder = slot.characterWork.get();
    slot.ResetValue();
    ReleaseHolder(holder);
  }
  for (const Grid::GridPosition& p : interactGridList) SetGridIsHaveInteract(p, false);
}

}  // namespace Furniture::BaseClass
