#pragma once
// A piece with several worker slots, each with its interaction cell in the row below.
#include <vector>

#include "Scripts/Furniture/BaseClass/InteractFurnitureBase.h"
#include "Scripts/Furniture/BaseClass/Worker.h"

namespace Furniture::BaseClass {

class MultiInteractFurniture : public InteractFurnitureBase {
 public:
  int numberOfInteract = 1;  // worker slots
  std::vector<Worker> workerArray;

  // Some slot has no holder.
  bool GetFreeWorker() const;
  // Stores the count and replaces the slots by that many empty ones.
  void SetSetWorkerArray(int count);
  void SetWorkerArray();
  // Also empties every slot.
  void ResetInteractFurniture() override;
  // (x - i, y - 1) for each slot i, when interactable and in the anchor's kind of zone.
  void AddInteractGrid() override;

 protected:
  MultiInteractFurniture() = default;
};

}  // namespace Furniture::BaseClass
