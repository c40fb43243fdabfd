#pragma once
// LevelManageSO: the catalogue of tile styles, one list per kind, plus the farm's own styles.
// A saved section: the fence, floor and wall lists carry each style's unlock flag (the farm's
// styles are not saved).
#include <vector>

#include "Engine/Data/DataAssetRef.h"
#include "Engine/Data/DataAsset.h"
#include "Scripts/Save/ISaveAndLoad.h"
#include "Scripts/Tessarets/LevelData/TileBaseSO.h"

namespace Tessarets::LevelData {

class LevelManageSO : public zeve::DataAsset, public Save::ISaveAndLoad {
 public:
  std::vector<zeve::DataAssetRef<TileBaseSO>> fenceListSO;
  std::vector<zeve::DataAssetRef<TileBaseSO>> floorListSO;
  std::vector<zeve::DataAssetRef<TileBaseSO>> wallListSO;
  std::vector<zeve::DataAssetRef<TileBaseSO>> farmistSO;
  ZEVE_ASSET_FIELDS(fenceListSO, floorListSO, wallListSO, farmistSO)

  // The list of that kind.
  const std::vector<zeve::DataAssetRef<TileBaseSO>>& GetLevel(TileType tileType) const;
  // The first style of the kind's list with that id; null when none has it.
  TileBaseSO* GetLevel(TileType tileType, int tileID) const;
  // The style a cell shows (by its tileType and tileID); null when none matches.
  TileBaseSO* GetLevel(const Grid::GridCellData& cell) const;
  // The tile a cell shows; null when its style is unknown or gives none.
  const zeve::Sprite* GetTileBase(const Grid::GridCellData& cell) const;

  // A new game resets the styles through the new-game data, not here.
  void NewGameInitData() override {}
  void Save(bool isAutoSave) override;
  // Puts each saved style's unlock flag back. A saved list is outside input: an entry that is not
  // a style of that list's kind (another kind's, a farm style) keeps its flag, and an unreadable
  // list leaves its kind's flags as they were; both are logged.
  void Load() override;
};

}  // namespace Tessarets::LevelData
