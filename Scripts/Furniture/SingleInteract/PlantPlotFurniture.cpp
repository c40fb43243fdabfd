#include "Scripts/Furniture/SingleInteract/PlantPlotFurniture.h"

#include "Engine/Core/ComponentFactory.h"

namespace Furniture::SingleInteract {
ZEVE_REGISTER_COMPONENT(PlantPlotFurniture);
}
