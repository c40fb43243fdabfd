/*
 * Registers LobbyCounterFurniture as a component; its behaviour is defined in the header.
 */
#include "Scripts/Furniture/NotInteract/LobbyCounterFurniture.h"

#include "Engine/Core/ComponentFactory.h"

namespace Furniture::NotInteract {
ZEVE_REGISTER_COMPONENT(LobbyCounterFurniture);
}
