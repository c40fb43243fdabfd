#include "Scripts/Furniture/NotInteract/WindowFurniture.h"

#include "Engine/Core/ComponentFactory.h"

namespace Furniture::NotInteract {
ZEVE_REGISTER_COMPONENT(WindowFurniture);
}
