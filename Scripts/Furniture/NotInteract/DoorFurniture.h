#pragma once
// A door: where characters enter and leave.
#include "Scripts/Furniture/BaseClass/FurnitureBase.h"

namespace Furniture::NotInteract {

class DoorFurniture : public BaseClass::FurnitureBase {};

}  // namespace Furniture::NotInteract
