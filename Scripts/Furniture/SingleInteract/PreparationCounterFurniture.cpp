#include "Scripts/Furniture/SingleInteract/PreparationCounterFurniture.h"

#include "Engine/Core/ComponentFactory.h"

namespace Furniture::SingleInteract {
ZEVE_REGISTER_COMPONENT(PreparationCounterFurniture);
}
