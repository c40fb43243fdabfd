#include "Scripts/Furniture/SingleInteract/FridgeOpenStorage.h"

#include "Engine/Core/ComponentFactory.h"

ZEVE_REGISTER_COMPONENT(FridgeOpenStorage);
