#pragma once
// A preparation counter: processes ingredients.
#include "Scripts/Furniture/BaseClass/SingleInteractFurniture.h"

namespace Furniture::SingleInteract {

class PreparationCounterFurniture : public BaseClass::SingleInteractFurniture {};

}  // namespace Furniture::SingleInteract
