#pragma once
// A piece employees work at: the cells they work from and the reserve, walk, interact, finish
// protocol. Employees call, in this order: IsCanReserve, GetInteractGrid (the cell to walk to),
// ReserveCounter, then on arrival Interact, and when their work time is over FinishInteract.
// The café's close calls ResetInteractFurniture. Kinds fill the operations with their rules.
#include <vector>

#include "Engine/Core/Math.h"
#include "Scripts/Audio/SonavoPlaySound.h"
#include "Scripts/Building/Grid/GridPosition.h"
#include "Scripts/Furniture/BaseClass/FurnitureBase.h"

class CharacterWorkBehavior;

namespace Furniture::BaseClass {

class InteractFurnitureBase : public FurnitureBase {
 public:
  std::vector<Grid::GridPosition> interactGridList;  // cells characters work from

  // The employee starts its work here; nothing in the base.
  virtual void Interact(CharacterWorkBehavior& /*characterWorkBehavior*/) {}
  // The employee's work time is over; nothing in the base.
  virtual void FinishInteract(CharacterWorkBehavior& /*characterWorkBehavior*/) {}
  // Whether the reserved employee may start now; false in the base.
  virtual bool IsCanInteract(CharacterWorkBehavior& /*characterWorkBehavior*/) { return false; }
  // Whether the employee may reserve the piece for its current job; false in the base.
  virtual bool IsCanReserve(CharacterWorkBehavior& /*characterWorkBehavior*/) { return false; }
  // Takes the employee into a worker slot; nothing in the base.
  virtual void ReserveCounter(CharacterWorkBehavior& /*characterWorkBehavior*/) {}
  // The free interaction cell (nobody interacting, no building) with the fewest path nodes from
  // the position, the earlier listed on equal counts. False (null) when no cell is free or no
  // free cell can be reached.
  virtual bool GetInteractGrid(zeve::Vector3 currentPosition, Grid::GridCellData*& gridCellData);
  // The same from the employee's position.
  virtual bool GetInteractGrid(CharacterWorkBehavior& characterWorkBehavior, Grid::GridCellData*& gridCellData);
  // Drops all work state: no interaction cell stays occupied and every worker slot is free.
  virtual void ResetInteractFurniture();
  // Frees only the slot this employee holds here (a table keeps its seated group); the employee
  // itself is left as it is.
  virtual void ReleaseSlotOf(const CharacterWorkBehavior& /*characterWorkBehavior*/) {}
  // The single slot of a one-worker piece or a table is held or in use; false for pieces with
  // several slots.
  virtual bool IsSingleSlotBusy() const { return false; }
  // Rebuilds interactGridList from the anchor cell; each kept cell is marked as this piece's.
  virtual void AddInteractGrid() = 0;

  // The base claim, then the interaction cells.
  bool SetupGrid(bool isSetFurnitureBaseSoData) override;
  // Frees the worker slots (their employees lose this job) and the interaction cells first.
  void RemoveFurniture(bool isRefund) override;
  // A moved piece leaves its old interaction cells unmarked.
  void MoveFurniture(Grid::GridCellData& cell) override;

 protected:
  // The free interaction cell with the fewest path nodes from the position (the earlier on ties);
  // cells holding a building are free only when `skipBuilt` is off.
  bool NearestInteractCell(zeve::Vector3 currentPosition, Grid::GridCellData*& gridCellData, bool skipBuilt);
  InteractFurnitureBase() = default;
  // Empties every worker slot; each holder still assigned here loses its job.
  virtual void ReleaseWorkers() = 0;
  // The holder no longer works here (when it still names this piece as its job).
  void ReleaseHolder(CharacterWorkBehavior* holder);
  // Forgets the old interaction cells (and their marks).
  void ClearInteractGrid();
  // Appends and marks the cell when it exists (and, when asked, CheckIsCanInteract accepts it).
  bool AddInteractCell(Grid::GridPosition position, bool mustBeInteractable);
  // The trace line of a work step ("----------Ingredient | Cook"), with the work board's trace
  // switch on, and also the save system's when withSaveDebug.
  static void TraceWorkStep(const char* step, const CharacterWorkBehavior& employee, bool withSaveDebug);
  // A sound of a work step plays only while the piece is in the camera's view.
  template <class Sound>
  void PlayOnScreen(Sound sound) const {
    if (!IsOnScreen()) return;
    if (SonavoPlaySound* player = SonavoPlaySound::Instance) player->Play(sound);
  }
};

}  // namespace Furniture::BaseClass
