#include "Scripts/Furniture/SingleInteract/AnimalStableFurniture.h"

#include "Engine/Core/ComponentFactory.h"

namespace Furniture::SingleInteract {
ZEVE_REGISTER_COMPONENT(AnimalStableFurniture);
}
