#pragma once
// A dish return: takes the dishes cleared from tables.
#include "Scripts/Furniture/BaseClass/SingleInteractFurniture.h"

namespace Furniture::SingleInteract {

class DishDeliverFurniture : public BaseClass::SingleInteractFurniture {};

}  // namespace Furniture::SingleInteract
