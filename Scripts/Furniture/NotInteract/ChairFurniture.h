#pragma once
// A chair: gives a table a seat.
#include "Scripts/Furniture/BaseClass/FurnitureBase.h"

namespace Furniture::NotInteract {

class ChairFurniture : public BaseClass::FurnitureBase {};

}  // namespace Furniture::NotInteract
