#pragma once
// A floor decoration.
#include "Scripts/Furniture/BaseClass/FurnitureBase.h"

namespace Furniture::NotInteract {

class FloorDecorationFurniture : public BaseClass::FurnitureBase {};

}  // namespace Furniture::NotInteract
