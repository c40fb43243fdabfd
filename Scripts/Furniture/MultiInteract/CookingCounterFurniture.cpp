#include "Scripts/Furniture/MultiInteract/CookingCounterFurniture.h"

#include "Engine/Core/ComponentFactory.h"

namespace Furniture::MultiInteract {
ZEVE_REGISTER_COMPONENT(CookingCounterFurniture);
}
