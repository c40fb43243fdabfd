#pragma once
// A food pass: carries cooked dishes from the kitchen to the diner.
#include "Scripts/Furniture/BaseClass/SingleInteractFurniture.h"

namespace Furniture::SingleInteract {

class FoodDeliverFurniture : public BaseClass::SingleInteractFurniture {};

}  // namespace Furniture::SingleInteract
