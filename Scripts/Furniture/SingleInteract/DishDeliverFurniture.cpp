#include "Scripts/Furniture/SingleInteract/DishDeliverFurniture.h"

#include "Engine/Core/ComponentFactory.h"

namespace Furniture::SingleInteract {
ZEVE_REGISTER_COMPONENT(DishDeliverFurniture);
}
