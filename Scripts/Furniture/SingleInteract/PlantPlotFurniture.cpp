#include "Scripts/Furniture/SingleInteract/PlantPlotFurniture.h"

#include "Engine/Core/ComponentFactory.h"
#include "Scripts/Building/Grid/GridCellData.h"
#include "Scripts/TileMapData/TileMapManager.h"
#include "Scripts/Save/SaveStateFarm.h"

namespace Furniture::SingleInteract {
ZEVE_REGISTER_COMPONENT(PlantPlotFurniture);

void PlantPlotFurniture::SetTile() {
  TileMapData::TileMapManager* tiles = TileMapData::TileMapManager::Current();
  const Grid::GridCellData* cell = GetCurrentGridCellData();
  if (!tiles || !cell) return;
  if (plantState == PlantState::Water) tiles->SetPlantDirt(*cell);
  else tiles->SetPlantDirtWater(*cell);
}

void PlantPlotFurniture::SetWaterPlant() {
  if (plantState != PlantState::Water) return;
  isWaterBySeason = true;
  worker.characterWork = nullptr;
  plantState = PlantState::Growing;
  SetTile();
}

void PlantPlotFurniture::SetupStateFromSave(const Save::SaveStateFarm& s) {
  FarmInteractFurniture::SetupStateFromSave(s);
  plantState = s.plantState;
  isFinalGrown = s.isFinalGrown;
  isGrown = s.isGrown;
}

}  // namespace Furniture::SingleInteract
