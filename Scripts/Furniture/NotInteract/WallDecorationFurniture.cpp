#include "Scripts/Furniture/NotInteract/WallDecorationFurniture.h"

#include "Engine/Core/ComponentFactory.h"

namespace Furniture::NotInteract {
ZEVE_REGISTER_COMPONENT(WallDecorationFurniture);
}
