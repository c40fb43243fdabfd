#pragma once
// FarmCustomAutoTile: a rule tile of the farm soil whose rules may also accept a list of friend
// tiles, so dry, watered and fed soil join up as one patch. Designer data:
//   {"defaultSprite": "Tiles/Soil/plant_dry.svg", "friendTiles": ["PlantDirtWater"],
//    "rules": [{"neighbors": ["DontCare", "ThisOrFriend", ...8], "sprite": "..."}]}
#include <nlohmann/json_fwd.hpp>
#include <vector>

#include "Engine/Data/DataAssetRef.h"
#include "Engine/Data/DataAsset.h"
#include "Engine/Render/Tilemap.h"

namespace TileMapData {

class FarmCustomAutoTile : public zeve::DataAsset, public zeve::RuleTile {
 public:
  static constexpr int ThisOrFriend = 5;

  std::vector<zeve::DataAssetRef<FarmCustomAutoTile>> friendTiles;
  ZEVE_ASSET_FIELDS_DECLARED()

  bool RuleMatch(int neighbor, const zeve::TileSlot& other) const override;
  // False for an empty slot; true when one of friendTiles is that tile.
  bool HasFriendTile(const zeve::TileSlot& other) const;
};

}  // namespace TileMapData

namespace zeve {
// A rule as designer data: neighbour kinds by number or name (DontCare, This, NotThis,
// ThisOrFriend), the sprite by asset path.
void from_json(const nlohmann::json& j, RuleTile::Rule& rule);
}  // namespace zeve
