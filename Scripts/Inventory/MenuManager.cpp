#include "Scripts/Inventory/MenuManager.h"

#include "Engine/Core/ComponentFactory.h"

ZEVE_REGISTER_COMPONENT(MenuManager);
