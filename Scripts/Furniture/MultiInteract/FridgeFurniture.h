#pragma once
// A fridge: where employees take ingredients.
#include "Scripts/Furniture/BaseClass/MultiInteractFurniture.h"

namespace Furniture::MultiInteract {

class FridgeFurniture : public BaseClass::MultiInteractFurniture {};

}  // namespace Furniture::MultiInteract
