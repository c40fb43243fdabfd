/*
 * Registers KitchenManager with the component factory; it adds no behaviour.
 */
#include "Scripts/Furniture/KitchenManager.h"

#include "Engine/Core/ComponentFactory.h"

ZEVE_REGISTER_COMPONENT(KitchenManager);
