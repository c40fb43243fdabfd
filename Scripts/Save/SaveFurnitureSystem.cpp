#include "Scripts/Save/SaveFurnitureSystem.h"

#include "Engine/Core/ComponentFactory.h"

namespace Save {
ZEVE_REGISTER_COMPONENT(SaveFurnitureSystem);
}
