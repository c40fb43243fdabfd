#include "Scripts/Furniture/SingleInteract/AnimalStableFurniture.h"

#include "Engine/Core/ComponentFactory.h"
#include "Scripts/Building/Grid/GridCellData.h"
#include "Scripts/TileMapData/TileMapManager.h"
#include "Scripts/Save/SaveStateFarm.h"

namespace Furniture::SingleInteract {
ZEVE_REGISTER_COMPONENT(AnimalStableFurniture);

void AnimalStableFurniture::SetTile() {
  TileMapData::TileMapManager* tiles = TileMapData::TileMapManager::Current();
  const Grid::GridCellData* cell = GetCurrentGridCellData();
  if (!tiles || !cell) return;
  if (animalState == AnimalState::Hungry) tiles->SetAnimalDirt(*cell);
  else tiles->SetAnimalDirtFeed(*cell);
}

void AnimalStableFurniture::SetupStateFromSave(const Save::SaveStateFarm& s) {
  FarmInteractFurniture::SetupStateFromSave(s);
  animalState = s.animalState;
}

}  // namespace Furniture::SingleInteract
