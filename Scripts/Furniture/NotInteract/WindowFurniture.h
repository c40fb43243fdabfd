#pragma once
// A window.
#include "Scripts/Furniture/BaseClass/FurnitureBase.h"

namespace Furniture::NotInteract {

class WindowFurniture : public BaseClass::FurnitureBase {};

}  // namespace Furniture::NotInteract
