#pragma once
// A piece employees work at.
#include "Scripts/Furniture/BaseClass/FurnitureBase.h"

namespace Furniture::BaseClass {

class InteractFurnitureBase : public FurnitureBase {
 protected:
  InteractFurnitureBase() = default;
};

}  // namespace Furniture::BaseClass
