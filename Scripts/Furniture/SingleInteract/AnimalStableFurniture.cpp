#include "Scripts/Furniture/SingleInteract/AnimalStableFurniture.h"

#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/Log.h"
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

bool AnimalStableFurniture::CheckIsCanPlaceBuildingForSize(const Grid::GridCellData& cell,
                                                           const Grid::GridCellData& current, std::string& debug,
                                                           bool isCheckBuilding) {
  zeve::Log::Info(std::string("Animal isCheckBuilding : ") + (isCheckBuilding ? "True" : "False"));
  if (gridType == Grid::GridType::Wall && cell.gridPosition.y <= 3) {
    debug = "gridCellData.gridPosition.y <= 3";
    return false;
  }
  if (gridType == Grid::GridType::Floor && cell.gridPosition.y > 3) {
    debug = "gridCellData.gridPosition.y > 3";
    return false;
  }
  return FarmInteractFurniture::CheckIsCanPlaceBuildingForSize(cell, current, debug, isCheckBuilding);
}

}  // namespace Furniture::SingleInteract
