#pragma once
// A piece with several worker slots, each with its interaction cell in the row below. An
// employee holds at most one slot; only a slot's holder may start and finish work in it.
#include <vector>

#include "Scripts/Furniture/BaseClass/InteractFurnitureBase.h"
#include "Scripts/Furniture/BaseClass/Worker.h"

namespace Furniture::BaseClass {

class MultiInteractFurniture : public InteractFurnitureBase {
 public:
  int numberOfInteract = 1;  // worker slots
  std::vector<Worker> workerArray;

  // (x - i, y - 1) for each slot i, when interactable and in the anchor's kind of zone.
  void AddInteractGrid() override;

  // Some slot is free and the employee is not inside other work.
  bool IsCanReserve(CharacterWorkBehavior& characterWorkBehavior) override;
  // The first free slot takes the employee, unless it already holds one.
  void ReserveCounter(CharacterWorkBehavior& characterWorkBehavior) override;
  // The employee holds a slot and is not yet working in it.
  bool IsCanInteract(CharacterWorkBehavior& characterWorkBehavior) override;
  // The holder's slot and the employee are marked working.
  void Interact(CharacterWorkBehavior& characterWorkBehavior) override;
  // The holder's slot is freed and the employee has no job.
  void FinishInteract(CharacterWorkBehavior& characterWorkBehavior) override;
  void ReleaseSlotOf(const CharacterWorkBehavior& characterWorkBehavior) override;

  // The first slot held by the employee, or null.
  Worker* GetWorkerByCharacter(const CharacterWorkBehavior& characterWorkBehavior);
  // Some slot has no holder.
  bool GetFreeWorker() const;
  // The first slot without a holder, or false (null).
  bool GetFreeWorker(Worker*& freeWorker);
  // Stores the count and makes that many empty slots.
  void SetSetWorkerArray(int count);
  // numberOfInteract new empty slots.
  void SetWorkerArray();
  // Marks whether someone works from this piece's interaction cell at the position (if it has one there).
  void SetGridIsHaveInteract(Grid::GridPosition position, bool isHaveInteract);

 protected:
  MultiInteractFurniture() = default;
  // Frees every slot and the occupied marks of the piece's cells.
  void ReleaseWorkers() override;
};

}  // namespace Furniture::BaseClass
