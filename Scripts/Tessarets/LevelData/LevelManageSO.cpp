#include "Scripts/Tessarets/LevelData/LevelManageSO.h"

#include "Engine/Data/AssetDatabase.h"
#include "Scripts/Building/Grid/GridCellData.h"

namespace Tessarets::LevelData {

ZEVE_REGISTER_ASSET(LevelManageSO);

const std::vector<zeve::AssetRef<TileBaseSO>>& LevelManageSO::GetLevel(TileType tileType) const {
  switch (tileType) {
    case TileType::Fence: return fenceListSO;
    case TileType::Wall: return wallListSO;
    case TileType::Floor: break;
  }
  return floorListSO;
}

TileBaseSO* LevelManageSO::GetLevel(TileType tileType, int tileID) const {
  for (const auto& ref : GetLevel(tileType))
    if (TileBaseSO* style = ref.get(); style && style->tileID == tileID) return style;
  return nullptr;
}

TileBaseSO* LevelManageSO::GetLevel(const Grid::GridCellData& cell) const {
  switch (cell.tileType) {
    case TileType::Fence:
    case TileType::Floor:
    case TileType::Wall: return GetLevel(cell.tileType, cell.tileID);
  }
  return nullptr;  // a kind no list holds
}

const zeve::Sprite* LevelManageSO::GetTileBase(const Grid::GridCellData& cell) const {
  const TileBaseSO* style = GetLevel(cell);
  return style ? style->GetTileFromGrid(cell) : nullptr;
}

}  // namespace Tessarets::LevelData
