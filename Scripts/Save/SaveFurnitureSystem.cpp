#include "Scripts/Save/SaveFurnitureSystem.h"

#include "Engine/Core/ComponentFactory.h"
#include "Scripts/Building/Grid/GridSystem.h"
#include "Scripts/Building/Zone/ExpandZoneSystem.h"

namespace Save {
ZEVE_REGISTER_COMPONENT(SaveFurnitureSystem);

void SaveFurnitureSystem::Load() {
  if (Grid::GridSystem::Instance) Grid::GridSystem::Instance->CreateGrid();
  if (Zone::ExpandZoneSystem::Instance) Zone::ExpandZoneSystem::Instance->UpdateZoneFromSave();
}

}  // namespace Save
