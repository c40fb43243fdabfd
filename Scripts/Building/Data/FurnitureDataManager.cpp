#include "Scripts/Building/Data/FurnitureDataManager.h"

#include "Engine/Core/ComponentFactory.h"

namespace Data {
ZEVE_REGISTER_COMPONENT(FurnitureDataManager);
}
