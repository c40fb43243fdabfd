#pragma once
// A plant plot on the farm. Only its kind so far; growth and care come with the farm.
#include "Scripts/Furniture/BaseClass/FarmInteractFurniture.h"

namespace Furniture::SingleInteract {

class PlantPlotFurniture : public BaseClass::FarmInteractFurniture {};

}  // namespace Furniture::SingleInteract
