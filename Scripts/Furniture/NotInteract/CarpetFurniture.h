#pragma once
// A carpet: lies under other pieces.
#include "Scripts/Furniture/BaseClass/FurnitureBase.h"

namespace Furniture::NotInteract {

class CarpetFurniture : public BaseClass::FurnitureBase {};

}  // namespace Furniture::NotInteract
