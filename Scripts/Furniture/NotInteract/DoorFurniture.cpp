#include "Scripts/Furniture/NotInteract/DoorFurniture.h"

#include "Engine/Core/ComponentFactory.h"

namespace Furniture::NotInteract {
ZEVE_REGISTER_COMPONENT(DoorFurniture);
}
