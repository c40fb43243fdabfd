#include "Scripts/Building/System/BuildingSystem.h"

#include "Engine/Core/ComponentFactory.h"

ZEVE_REGISTER_COMPONENT(BuildingSystem);
