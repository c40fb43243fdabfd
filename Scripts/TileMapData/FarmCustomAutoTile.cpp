/*
 * Reads auto-tile rules from JSON and widens neighbour matching so that a tile also joins the
 * tiles it lists as friends. Neighbour names become the integers that RuleMatch later receives;
 * ThisOrFriend is decided here and other kinds go to the base class.
 */
#include "Scripts/TileMapData/FarmCustomAutoTile.h"

#include <nlohmann/json.hpp>

#include "Engine/Core/FieldsRead.h"
#include "Engine/Core/Log.h"
#include "Engine/Data/AssetDatabase.h"

namespace zeve {

void from_json(const nlohmann::json& j, zeve::RuleTile::Rule& rule) {
  rule = {};
  zeve::ReadField(j, "sprite", rule.sprite);
  auto it = j.is_object() ? j.find("neighbors") : j.end();
  if (it == j.end() || !it->is_array()) return;
  size_t i = 0;
  for (const auto& n : *it) {
    if (i >= rule.neighbors.size()) break;
    // An unknown name stays DontCare but still uses up its slot, so later neighbours keep their
    // positions: This, Foo, NotThis is stored as This, DontCare, NotThis.
    int kind = zeve::RuleTile::DontCare;
    if (n.is_number_integer()) {
      kind = n.get<int>();
    } else if (n.is_string()) {
      const std::string& s = n.get_ref<const std::string&>();
      if (s == "This") kind = zeve::RuleTile::This;
      else if (s == "NotThis") kind = zeve::RuleTile::NotThis;
      else if (s == "ThisOrFriend") kind = TileMapData::FarmCustomAutoTile::ThisOrFriend;
      else if (s != "DontCare") zeve::Log::Error("[FarmCustomAutoTile]Unknown neighbour kind '" + s + "'");
    }
    rule.neighbors[i++] = kind;
  }
}

}  // namespace zeve

namespace TileMapData {

ZEVE_REGISTER_ASSET(FarmCustomAutoTile);

ZEVE_ASSET_FIELDS_DEFINE(FarmCustomAutoTile, defaultSprite, rules, friendTiles)

bool FarmCustomAutoTile::RuleMatch(int neighbor, const zeve::TileSlot& other) const {
  if (neighbor == ThisOrFriend) return other.tile == this || HasFriendTile(other);
  return RuleTile::RuleMatch(neighbor, other);
}

// Friendship is one-way: only this tile's own list is searched, so two tiles join on both sides
// only when each lists the other.
bool FarmCustomAutoTile::HasFriendTile(const zeve::TileSlot& other) const {
  if (other.empty() || !other.tile) return false;
  for (const auto& ref : friendTiles)
    if (const FarmCustomAutoTile* t = ref.get(); t && static_cast<const zeve::TileBase*>(t) == other.tile) return true;
  return false;
}

}  // namespace TileMapData
