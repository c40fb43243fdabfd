#include "Scripts/Furniture/MultiInteract/FridgeFurniture.h"

#include "Engine/Core/ComponentFactory.h"

namespace Furniture::MultiInteract {
ZEVE_REGISTER_COMPONENT(FridgeFurniture);
}
