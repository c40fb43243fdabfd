#include "Scripts/Furniture/SingleInteract/PlantPlotFurniture.h"

#include "Engine/Core/ComponentFactory.h"

namespace Furniture {
ZEVE_REGISTER_COMPONENT(PlantPlotFurniture);
}
