#pragma once
// A piece with one worker slot: the first employee to reserve it holds it until its work is
// finished or the piece is reset; only that holder may start and finish work here.
#include "Scripts/Furniture/BaseClass/InteractFurnitureBase.h"
#include "Scripts/Furniture/BaseClass/Worker.h"

namespace Furniture::BaseClass {

class SingleInteractFurniture : public InteractFurnitureBase {
 public:
  Worker worker;

  // The slot is free and the employee is not inside other work.
  bool IsCanReserve(CharacterWorkBehavior& characterWorkBehavior) override;
  // A free slot takes the employee; a held one keeps its first holder.
  void ReserveCounter(CharacterWorkBehavior& characterWorkBehavior) override;
  // The holder, not yet working.
  bool IsCanInteract(CharacterWorkBehavior& characterWorkBehavior) override;
  // The holder starts working: the slot and the employee are marked working.
  void Interact(CharacterWorkBehavior& characterWorkBehavior) override;
  // The holder's work is over: the slot is free and the employee has no job.
  void FinishInteract(CharacterWorkBehavior& characterWorkBehavior) override;
  void ReleaseSlotOf(const CharacterWorkBehavior& characterWorkBehavior) override;
  bool IsSingleSlotBusy() const override { return static_cast<bool>(worker.characterWork) || worker.working; }

 protected:
  SingleInteractFurniture() = default;
  void ReleaseWorkers() override;
  // A counter's one cell in its column: row 1 on row 0, row 2 on row 3, else its own row (which
  // it holds itself, so it gets none); interactable and in the counter's kind of zone.
  void AddCounterInteractGrid();
};

}  // namespace Furniture::BaseClass
