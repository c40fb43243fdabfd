#include "Scripts/Furniture/MultiInteract/DishOnTable.h"

#include "Engine/Core/ComponentFactory.h"

ZEVE_REGISTER_COMPONENT(DishOnTable);
