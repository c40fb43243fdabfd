/*
 * Looks up tile styles by kind and ID in three asset lists, and saves and restores their unlock
 * flags through the save system. Lookups by cell narrow down from the cell to a kind's list, then
 * to a style, then to a sprite, with null passed along when a step finds nothing. Save and Load
 * walk the same kinds in the same order, one save key per kind.
 */
#include "Scripts/Tessarets/LevelData/LevelManageSO.h"

#include <algorithm>
#include <map>

#include "Engine/Core/FieldsRead.h"
#include "Engine/Core/Log.h"
#include "Engine/Data/AssetDatabase.h"
#include "Scripts/Building/Grid/GridCellData.h"
#include "Scripts/Save/SaveKeys.h"
#include "Scripts/Save/SaveSystem.h"

namespace Tessarets::LevelData {

ZEVE_REGISTER_ASSET(LevelManageSO);

// Floor leaves the switch for the final return, so a value outside the three cases also gets the
// floor list.
const std::vector<zeve::DataAssetRef<TileBaseSO>>& LevelManageSO::GetLevel(TileType tileType) const {
  switch (tileType) {
    case TileType::Fence: return fenceListSO;
    case TileType::Wall: return wallListSO;
    case TileType::Floor: break;
  }
  return floorListSO;
}

// Empty references are skipped, and the first match wins if two styles in a list share an ID.
TileBaseSO* LevelManageSO::GetLevel(TileType tileType, int tileID) const {
  for (const auto& ref : GetLevel(tileType))
    if (TileBaseSO* style = ref.get(); style && style->tileID == tileID) return style;
  return nullptr;
}

// Kinds are filtered here because the list lookup falls back to floors: an unknown kind with
// tileID 2 could otherwise return floor style 2.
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

namespace {
// Position k here pairs with keys[k] in both Save and Load, so reordering would read existing
// saves under the wrong kind.
constexpr TileType kSavedKinds[] = {TileType::Fence, TileType::Floor, TileType::Wall};  // the keys' order
const char* KindName(TileType t) { return t == TileType::Fence ? "fence" : t == TileType::Floor ? "floor" : "wall"; }
}  // namespace

void LevelManageSO::Save(bool /*isAutoSave*/) {
  ::Save::SaveSystem* saves = ::Save::SaveSystem::Instance;
  if (!saves) return;
  const std::vector<std::string> keys = ::Save::SaveKeys::KeysOf(::Save::SaveName::LevelManageSo);
  for (size_t k = 0; k < keys.size() && k < std::size(kSavedKinds); ++k) {
    std::vector<TileBaseSO*> styles;
    for (const auto& ref : GetLevel(kSavedKinds[k]))
      if (TileBaseSO* style = ref.get()) styles.push_back(style);
    saves->SaveData(keys[k], styles);
  }
}

void LevelManageSO::Load() {
  ::Save::SaveSystem* saves = ::Save::SaveSystem::Instance;
  if (!saves) return;
  const std::vector<std::string> keys = ::Save::SaveKeys::KeysOf(::Save::SaveName::LevelManageSo);
  for (size_t k = 0; k < keys.size() && k < std::size(kSavedKinds); ++k) {
    const TileType kind = kSavedKinds[k];
    // Reading a listed style writes its flag into the live style, so the flags are kept first
    // to undo what the list had no right to change.
    std::map<TileBaseSO*, bool> before;
    // Taken afresh for each kind, so if walls fail to load, the flags already restored for fences
    // and floors survive.
    for (TileBaseSO* style : zeve::AssetDatabase::All<TileBaseSO>()) before[style] = style->isUnlock;
    auto undo = [&](TileBaseSO* style) {
      if (auto it = before.find(style); it != before.end()) style->isUnlock = it->second;
    };
    std::vector<TileBaseSO*> loaded;
    try {
      saves->LoadData(keys[k], loaded);
    } catch (const std::exception& e) {
      zeve::Log::Error(std::string("[LevelManageSO]The saved ") + KindName(kind) + " styles are not readable (" +
                       e.what() + "); their unlocks stay as they were");
      // The exception may come after some styles were already changed, so every flag is put back
      // before the next kind is tried.
      for (auto& [style, flag] : before) style->isUnlock = flag;
      continue;
    }
    const auto& list = GetLevel(kind);
    for (TileBaseSO* style : loaded) {
      if (!style) continue;
      // Compares the asset itself, not its tileID, which a style of another kind may share.
      const bool listed =
          std::any_of(list.begin(), list.end(), [&](const zeve::DataAssetRef<TileBaseSO>& ref) { return ref.get() == style; });
      if (listed) continue;
      undo(style);
      zeve::Log::Warning("[LevelManageSO]The saved " + std::string(KindName(kind)) + " styles list " + style->name() +
                         ", which is not one of them; its unlock is left as it was");
    }
  }
}

}  // namespace Tessarets::LevelData
