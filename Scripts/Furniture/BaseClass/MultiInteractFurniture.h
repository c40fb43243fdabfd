#pragma once
// A piece with several worker slots, each with its interaction cell in the row below.
#include "Scripts/Furniture/BaseClass/InteractFurnitureBase.h"

namespace Furniture::BaseClass {

class MultiInteractFurniture : public InteractFurnitureBase {
 public:
  int numberOfInteract = 1;  // worker slots

  // (x - i, y - 1) for each slot i, when interactable and in the anchor's kind of zone.
  void AddInteractGrid() override;

 protected:
  MultiInteractFurniture() = default;
};

}  // namespace Furniture::BaseClass
