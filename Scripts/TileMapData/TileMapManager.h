#pragma once
// The café's tiles: holds the style catalogue the cells' tile ids refer to.
#include "Engine/Core/Component.h"
#include "Engine/Core/Fields.h"
#include "Engine/Data/AssetRef.h"
#include "Scripts/Tessarets/LevelData/LevelManageSO.h"

namespace TileMapData {

class TileMapManager : public zeve::Behaviour {
 public:
  zeve::AssetRef<Tessarets::LevelData::LevelManageSO> levelManageSo;
  ZEVE_FIELDS(levelManageSo)
};

}  // namespace TileMapData
