#pragma once
// LevelManageSO: the catalogue of tile styles, one list per kind, plus the farm's own styles.
#include <vector>

#include "Engine/Data/AssetRef.h"
#include "Engine/Data/DataAsset.h"
#include "Scripts/Tessarets/LevelData/TileBaseSO.h"

namespace Tessarets::LevelData {

class LevelManageSO : public zeve::DataAsset {
 public:
  std::vector<zeve::AssetRef<TileBaseSO>> fenceListSO;
  std::vector<zeve::AssetRef<TileBaseSO>> floorListSO;
  std::vector<zeve::AssetRef<TileBaseSO>> wallListSO;
  std::vector<zeve::AssetRef<TileBaseSO>> farmistSO;
  ZEVE_ASSET_FIELDS(fenceListSO, floorListSO, wallListSO, farmistSO)

  // The list of that kind.
  const std::vector<zeve::AssetRef<TileBaseSO>>& GetLevel(TileType tileType) const;
  // The first style of the kind's list with that id; null when none has it.
  TileBaseSO* GetLevel(TileType tileType, int tileID) const;
  // The style a cell shows (by its tileType and tileID); null when none matches.
  TileBaseSO* GetLevel(const Grid::GridCellData& cell) const;
  // The tile a cell shows; null when its style is unknown or gives none.
  const zeve::Sprite* GetTileBase(const Grid::GridCellData& cell) const;
};

}  // namespace Tessarets::LevelData
