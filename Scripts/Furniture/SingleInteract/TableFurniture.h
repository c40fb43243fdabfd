#pragma once
// A table: seats a customer group and is served by one waiter at a time.
#include "Scripts/Furniture/BaseClass/InteractFurnitureBase.h"

namespace Furniture::SingleInteract {

class TableFurniture : public BaseClass::InteractFurnitureBase {};

}  // namespace Furniture::SingleInteract
