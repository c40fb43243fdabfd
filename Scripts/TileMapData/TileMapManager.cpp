/*
 * Paints the grid's cells onto separate tile maps, with rows up to y = 3 going to the floor map
 * and higher rows to a wall map. SetupTile rebuilds everything, while RedrawFarmGround repaints
 * only the farm's floor when the season matters. Map references are resolved at each use, and a
 * missing map is skipped.
 */
#include "Scripts/TileMapData/TileMapManager.h"

#include <cmath>

#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/GameObject.h"
#include "Scripts/Background/BackgroundManager.h"
#include "Scripts/Building/Grid/GridSystem.h"
#include "Scripts/Furniture/BaseClass/FarmInteractFurniture.h"

namespace TileMapData {

ZEVE_REGISTER_COMPONENT(TileMapManager);

TileMapManager* TileMapManager::Current() {
  Grid::GridSystem* grid = Grid::GridSystem::Instance;
  return grid ? grid->tileMapManager.Get(*grid) : nullptr;
}

// The x axis is mirrored: grid cell (2, 3) is drawn at map cell (-2, 3). Setting and removing
// tiles both go through here, so they address the same cell.
zeve::TileCell TileMapManager::CellOf(const Grid::GridCellData& cell) {
  // Maps are offset by half a cell, so the centre (-0.48 x, 0.34 y) lies in map cell (-x, y).
  return {-cell.gridPosition.x, cell.gridPosition.y};
}

void TileMapManager::ClearAllTiles() {
  for (auto* ref : {&tileMapWall, &tileMapFloor, &tileMapFloorPreView, &tileMapWallPreView, &tileDirt, &tileDirtPreView,
                    &tileFarmWall})
    if (zeve::Tilemap* map = ref->Get(*this)) map->ClearAllTiles();
}

void TileMapManager::SetupTile() {
  // Comes before the grid check, so without a grid the maps end up empty. It also wipes the soil
  // and both kinds of preview.
  ClearAllTiles();
  Grid::GridSystem* grid = gridSystem.Get(*this);
  if (!grid) return;
  const Tessarets::LevelData::LevelManageSO* catalogue = levelManageSo.get();
  zeve::Tilemap* floor = tileMapFloor.Get(*this);
  zeve::Tilemap* wall = tileMapWall.Get(*this);
  zeve::Tilemap* farmWall = tileFarmWall.Get(*this);
  const int season = SeasonIndex();
  for (auto& [position, cell] : grid->gridCellDataDictionary) {
    // Stored in the cell before GetTileBase receives it, so the lookup sees the current season.
    // Farm walls, above row 3, keep their own index.
    if (cell.isFarm && position.y <= 3) cell.tileColorIndex = season;
    const zeve::Sprite* tile = catalogue ? catalogue->GetTileBase(cell) : nullptr;
    if (position.y <= 3) {
      if (floor) floor->SetTile(CellOf(cell), tile);
      // The soil map was emptied above, so farm furniture has to put its own soil back.
      if (cell.isFarm)
        if (auto* farm = dynamic_cast<Furniture::BaseClass::FarmInteractFurniture*>(cell.building.get())) farm->SetTile();
    } else if (zeve::Tilemap* map = cell.isFarm ? farmWall : wall) {
      map->SetTile(CellOf(cell), tile);
    }
  }
}

int TileMapManager::SeasonIndex() {
  return BackgroundManager::Instance ? static_cast<int>(BackgroundManager::Instance->currentSeason)
                                     : static_cast<int>(Season::Summer);
}

void TileMapManager::RedrawFarmGround() {
  Grid::GridSystem* grid = gridSystem.Get(*this);
  zeve::Tilemap* floor = tileMapFloor.Get(*this);
  const Tessarets::LevelData::LevelManageSO* catalogue = levelManageSo.get();
  // Unlike SetupTile, this stops without a catalogue, so the ground already drawn stays instead of
  // being overwritten with null tiles.
  if (!grid || !floor || !catalogue) return;
  const int season = SeasonIndex();
  for (auto& [position, cell] : grid->gridCellDataDictionary) {
    // Same split as in SetupTile: row 3 is still ground, row 4 is wall.
    if (!cell.isFarm || position.y > 3) continue;
    cell.tileColorIndex = season;
    floor->SetTile(CellOf(cell), catalogue->GetTileBase(cell));
  }
}

void TileMapManager::SetDirt(zeve::SceneRef<zeve::Tilemap>& ref, const FarmCustomAutoTile* tile,
                             const Grid::GridCellData& cell) {
  if (zeve::Tilemap* map = ref.Get(*this)) map->SetTile(CellOf(cell), static_cast<const zeve::TileBase*>(tile));
}

void TileMapManager::RemoveDirt(const Grid::GridCellData& cell) {
  if (zeve::Tilemap* map = tileDirt.Get(*this)) map->RemoveTile(CellOf(cell));
}

// Switches the whole wall object on or off without touching its tiles. The farm wall is a separate
// map and is not affected.
void TileMapManager::SetActiveTileWall(bool active) {
  if (zeve::Tilemap* map = tileMapWall.Get(*this)) map->gameObject().SetActive(active);
}

}  // namespace TileMapData
