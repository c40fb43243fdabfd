#pragma once
// A cooking counter: cooks dishes.
#include "Scripts/Furniture/BaseClass/SingleInteractFurniture.h"

namespace Furniture::MultiInteract {

class CookingCounterFurniture : public BaseClass::SingleInteractFurniture {};

}  // namespace Furniture::MultiInteract
