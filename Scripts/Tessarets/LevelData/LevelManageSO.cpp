#include "Scripts/Tessarets/LevelData/LevelManageSO.h"

#include "Engine/Data/AssetDatabase.h"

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

}  // namespace Tessarets::LevelData
