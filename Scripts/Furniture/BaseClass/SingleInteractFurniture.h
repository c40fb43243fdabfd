#pragma once
// A piece with one worker slot.
#include "Scripts/Furniture/BaseClass/InteractFurnitureBase.h"

namespace Furniture::BaseClass {

class SingleInteractFurniture : public InteractFurnitureBase {
 protected:
  SingleInteractFurniture() = default;
};

}  // namespace Furniture::BaseClass
