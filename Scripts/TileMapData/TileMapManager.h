#pragma once
// The café's tiles: draws every grid cell's style on the tile maps (floor, wall, farm wall),
// the farm soil under plots and stables, and the previews of the painting and farm tools.
// A grid cell goes to the tile-map cell holding its centre, so the maps share the grid's cell
// size (0.48 x 0.34) and are placed half a cell down-right of the grid's origin (scene data).
#include "Engine/Core/Action.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/SceneRef.h"
#include "Engine/Data/DataAssetRef.h"
#include "Engine/Render/Tilemap.h"
#include "Scripts/Tessarets/LevelData/LevelManageSO.h"
#include "Scripts/TileMapData/FarmCustomAutoTile.h"

namespace Grid {
class GridSystem;
class GridCellData;
}  // namespace Grid

namespace TileMapData {

class TileMapManager : public zeve::Behaviour {
 public:
  zeve::DataAssetRef<Tessarets::LevelData::LevelManageSO> levelManageSo;
  zeve::SceneRef<Grid::GridSystem> gridSystem;
  zeve::SceneRef<zeve::Tilemap> tileMapWall;   // wall and fence of the diner and kitchen
  zeve::SceneRef<zeve::Tilemap> tileMapFloor;  // floor of every zone
  zeve::SceneRef<zeve::Tilemap> tileMapFloorPreView;
  zeve::SceneRef<zeve::Tilemap> tileMapWallPreView;
  zeve::SceneRef<zeve::Tilemap> tileDirt;  // soil under plots and stables
  zeve::SceneRef<zeve::Tilemap> tileDirtPreView;
  zeve::SceneRef<zeve::Tilemap> tileFarmWall;
  zeve::DataAssetRef<FarmCustomAutoTile> plantDirt;
  zeve::DataAssetRef<FarmCustomAutoTile> plantDirtWater;
  zeve::DataAssetRef<FarmCustomAutoTile> animalDirt;
  zeve::DataAssetRef<FarmCustomAutoTile> animalDirtFeed;
  zeve::Action<> onWater;    // a plot was watered
  zeve::Action<> onProduct;  // a plot's product was harvested
  ZEVE_FIELDS(levelManageSo, gridSystem, tileMapWall, tileMapFloor, tileMapFloorPreView, tileMapWallPreView, tileDirt,
              tileDirtPreView, tileFarmWall, plantDirt, plantDirtWater, animalDirt, animalDirtFeed)

  // Empties the maps and draws every cell from its tile fields; farm items redraw their soil.
  // The farm's ground shows the colour variant of the current season.
  void SetupTile();
  // Redraws the farm's floor cells for the current season (farm cells are never saved, so
  // their colour index is free to follow it).
  void RedrawFarmGround();
  void ClearAllTiles();

  void SetPlantDirt(const Grid::GridCellData& cell) { SetDirt(tileDirt, plantDirt.get(), cell); }
  void SetPlantDirtWater(const Grid::GridCellData& cell) { SetDirt(tileDirt, plantDirtWater.get(), cell); }
  void SetAnimalDirt(const Grid::GridCellData& cell) { SetDirt(tileDirt, animalDirt.get(), cell); }
  void SetAnimalDirtFeed(const Grid::GridCellData& cell) { SetDirt(tileDirt, animalDirtFeed.get(), cell); }
  void RemoveDirt(const Grid::GridCellData& cell);
  void SetPlantDirtPreView(const Grid::GridCellData& cell) { SetDirt(tileDirtPreView, plantDirt.get(), cell); }
  void SetAnimalDirtPreView(const Grid::GridCellData& cell) { SetDirt(tileDirtPreView, animalDirt.get(), cell); }
  void SetActiveTileWall(bool active);

  void CallOnWater() { onWater.Invoke(); }
  void CallOnProduct() { onProduct.Invoke(); }

  // The café's tile maps (the grid's), or null while no grid stands.
  static TileMapManager* Current();
  // The tile-map cell that holds a grid cell's centre.
  static zeve::TileCell CellOf(const Grid::GridCellData& cell);

 private:
  static int SeasonIndex();  // the backdrop's season, Summer while there is none
  void SetDirt(zeve::SceneRef<zeve::Tilemap>& map, const FarmCustomAutoTile* tile, const Grid::GridCellData& cell);
};

}  // namespace TileMapData
