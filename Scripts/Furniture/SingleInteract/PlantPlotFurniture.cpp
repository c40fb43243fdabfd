#include "Scripts/Furniture/SingleInteract/PlantPlotFurniture.h"

#include "Engine/Core/ComponentFactory.h"
#include "Scripts/Building/Grid/GridCellData.h"
#include "Scripts/TileMapData/TileMapManager.h"

namespace Furniture::SingleInteract {
ZEVE_REGISTER_COMPONENT(PlantPlotFurniture);

void PlantPlotFurniture::SetTile() {
  TileMapData::TileMapManager* tiles = TileMapData::TileMapManager::Current();
  const Grid::GridCellData* cell = GetCurrentGridCellData();
  if (!tiles || !cell) return;
  if (plantState == PlantState::Water) tiles->SetPlantDirt(*cell);
  else tiles->SetPlantDirtWater(*cell);
}

}  // namespace Furniture::SingleInteract
