#include "Scripts/Furniture/NotInteract/CarpetFurniture.h"

#include "Engine/Core/ComponentFactory.h"

namespace Furniture::NotInteract {
ZEVE_REGISTER_COMPONENT(CarpetFurniture);
}
