#include "Scripts/Building/System/BuildingSystem.h"

#include "Engine/Core/ComponentFactory.h"

namespace System {
ZEVE_REGISTER_COMPONENT(BuildingSystem);
}
