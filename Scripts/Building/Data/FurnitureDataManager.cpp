#include "Scripts/Building/Data/FurnitureDataManager.h"

#include "Engine/Core/ComponentFactory.h"

namespace Data {

void FurnitureDataManager::SetRainPlant() {}

ZEVE_REGISTER_COMPONENT(FurnitureDataManager);

}  // namespace Data
