#pragma once
// A wall decoration.
#include "Scripts/Furniture/BaseClass/FurnitureBase.h"

namespace Furniture::NotInteract {

class WallDecorationFurniture : public BaseClass::FurnitureBase {};

}  // namespace Furniture::NotInteract
