#pragma once
// FurniturePresetSo: one stored café layout (in Tessarets::Layout, so that Tessarets code still
// reaches the save system as Save::): every placed piece (doors first) and the tile of
// every grid cell outside the farm.
//
// Designer data: {"furnitureSaveData": [{"furnitureBaseSo": "121_Door_Wood", "cell": [2, 0],
// "mirrored": false, "colorIndex": 0}, ...], "tileSaveData": [{"key": {"x": 0, "y": 0},
// "value": {"tileID": 1, ...}}]}. A piece names its anchor cell (its position and zone follow
// from the cell) or gives "positionToSpawn" and "zoneID" itself; a bad entry is logged with its
// index and left out.
#include <map>
#include <vector>

#include "Engine/Data/DataAsset.h"
#include "Engine/Save/ZsvRecordSpec.h"
#include "Scripts/Building/Grid/GridPosition.h"
#include "Scripts/Save/SaveWriters.h"
#include "Scripts/Tessarets/Save/FurnitureSaveData.h"
#include "Scripts/Tessarets/Save/TileSaveData.h"

namespace Tessarets::Layout {

class FurniturePresetSo : public zeve::DataAsset {
 public:
  std::vector<FurnitureSaveData> furnitureSaveData;
  std::map<Grid::GridPosition, TileSaveData> tileSaveData;

  void Deserialize(const nlohmann::json& fields) override;
  void CopyDesignerFields(const zeve::DataAsset& from) override;
};

ZSV_ASSET_SPEC(FurniturePresetSo, furnitureSaveData, tileSaveData)

}  // namespace Tessarets::Layout
