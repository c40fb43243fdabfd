#include "Scripts/Furniture/NotInteract/FloorDecorationFurniture.h"

#include "Engine/Core/ComponentFactory.h"

namespace Furniture::NotInteract {
ZEVE_REGISTER_COMPONENT(FloorDecorationFurniture);
}
