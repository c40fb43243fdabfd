#pragma once
// An animal stable on the farm. Only its kind so far; growth and care come with the farm.
#include "Scripts/Furniture/BaseClass/FarmInteractFurniture.h"

namespace Furniture::SingleInteract {

class AnimalStableFurniture : public BaseClass::FarmInteractFurniture {};

}  // namespace Furniture::SingleInteract
