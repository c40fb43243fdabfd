#pragma once
// A piece with several worker slots.
#include "Scripts/Furniture/BaseClass/InteractFurnitureBase.h"

namespace Furniture::BaseClass {

class MultiInteractFurniture : public InteractFurnitureBase {
 protected:
  MultiInteractFurniture() = default;
};

}  // namespace Furniture::BaseClass
