#pragma once
// A piece with one worker slot.
#include "Scripts/Furniture/BaseClass/InteractFurnitureBase.h"

namespace Furniture::BaseClass {

class SingleInteractFurniture : public InteractFurnitureBase {
 protected:
  SingleInteractFurniture() = default;
  // A counter's one cell in its column: row 1 on row 0, row 2 on row 3, else its own row (which
  // it holds itself, so it gets none); interactable and in the counter's kind of zone.
  void AddCounterInteractGrid();
};

}  // namespace Furniture::BaseClass
