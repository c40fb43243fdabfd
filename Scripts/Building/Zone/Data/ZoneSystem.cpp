/*
 * Holds the zone presets and the built zones made from them. Presets are cloned from the initial
 * list or taken from a save; loaded ones are checked, then fitted to the expansion levels.
 * CreateZoneImage turns a preset into a checklist object and a ZoneData entry that share that same
 * preset, so a later change of width reaches both. Some lookups search the presets and others the
 * built zones, so a kind can have a preset before it has a zone.
 */
#include "Scripts/Building/Zone/Data/ZoneSystem.h"

#include <algorithm>
#include <string>

#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Scene.h"
#include "Scripts/Inventory/InventoryManager.h"
#include "Scripts/Inventory/InventorySO.h"
#include "Scripts/Save/SaveSystem.h"

namespace Zone::Data {

ZEVE_REGISTER_COMPONENT(ZoneSystem);

void ZoneSystem::Awake() {
  if (zoneDataArray.empty()) NewGameInitData();
}

void ZoneSystem::NewGameInitData() {
  zoneDataArray.clear();
  // Clones, so widening a current preset leaves the initial width intact; FitWidthsToLevels needs
  // that width as its base.
  for (const auto& preset : initzoneDataArray)
    if (preset) zoneDataArray.push_back(preset->Clone());
}

void ZoneSystem::Save(bool /*isAutoSave*/) {
  ::Save::SaveSystem* save = ::Save::SaveSystem::Instance;
  if (!save) return;
  std::vector<ZonePresetData> presets;
  for (const auto& preset : zoneDataArray)
    if (preset) presets.push_back(*preset);
  save->SaveData("ZonePresetData", presets);
}

void ZoneSystem::Load() {
  ::Save::SaveSystem* save = ::Save::SaveSystem::Instance;
  if (!save) return;
  std::vector<ZonePresetData> presets;
  // Filled with the current presets first: when the key is missing they come back unchanged and go
  // through the same checks as a saved record.
  for (const auto& preset : zoneDataArray)
    if (preset) presets.push_back(*preset);
  try {
    save->LoadData("ZonePresetData", presets);
  } catch (const std::exception& e) {
    // A damaged zone record costs the zones, not the rest of the save.
    zeve::Log::Error(std::string("[ZoneSystem]The saved zones are not readable: ") + e.what());
    // An empty list fails the size check, which makes ApplyLoadedPresets fall back to the initial
    // zones. It also discards anything read before the failure.
    presets.clear();
  }
  ApplyLoadedPresets(presets);
}

bool ZoneSystem::CheckLoadedPresets(const std::vector<ZonePresetData>& presets, std::string& reason) const {
  using Tessarets::LevelData::TileType;
  if (presets.size() != 3) {
    reason = std::to_string(presets.size()) + " zones instead of 3";
    return false;
  }
  // With exactly three zones, kinds limited to 0 to 2 and no repeats, each kind must occur once.
  bool seen[3] = {false, false, false};
  for (size_t i = 0; i < presets.size(); ++i) {
    const ZonePresetData& p = presets[i];
    int kind = static_cast<int>(p.zoneID.shopZone);
    std::string which = "zone " + std::to_string(i);
    if (kind < 0 || kind > 2 || seen[kind]) {
      reason = which + " is of an unknown or repeated kind";
      return false;
    }
    seen[kind] = true;
    // The number must equal the position: zones numbered 0, 2, 1 fail at index 1.
    if (p.zoneID.idZone != static_cast<int>(i)) {
      reason = which + " has the number " + std::to_string(p.zoneID.idZone);
      return false;
    }
    if (p.gridSizeX < 1 || p.gridSizeX > ZonePresetData::kMaxGridSizeX) {
      reason = which + " is " + std::to_string(p.gridSizeX) + " columns wide";
      return false;
    }
    const Tessarets::LevelData::TileBaseSO* floor = p.floorSO.get();
    const Tessarets::LevelData::TileBaseSO* wall = p.wallSO.get();
    // An empty style passes. A named one must resolve, the floor to a Floor tile and the wall to a
    // tile of another type.
    if ((!p.floorSO.empty() && (!floor || floor->tileType != TileType::Floor)) ||
        (!p.wallSO.empty() && (!wall || wall->tileType == TileType::Floor))) {
      reason = which + " names a style that is unknown or of the wrong kind";
      return false;
    }
  }
  return true;
}

void ZoneSystem::ApplyLoadedPresets(const std::vector<ZonePresetData>& presets) {
  std::string reason;
  if (CheckLoadedPresets(presets, reason)) {
    zoneDataArray.clear();
    for (const ZonePresetData& p : presets) zoneDataArray.push_back(p.Clone());
  } else {
    zeve::Log::Error("[ZoneSystem]The saved zones are not usable (" + reason + "); the initial zones are used");
    NewGameInitData();
  }
  // Runs after either branch. Without an inventory there are no levels to compare with, so the
  // widths stay as they are.
  if (InventoryManager* inventory = InventoryManager::Instance)
    if (const InventorySO* so = inventory->inventorySO.get()) FitWidthsToLevels(*so);
  for (const auto& preset : zoneDataArray)
    if (preset) preset->gridDebugColor = zeve::Color32{255, 255, 255, 51};
}

int ZoneSystem::ColumnsPerLevel(const InventorySO& inventory, ShopZone zone) {
  // A negative step counts as 0. With a step of 4, the kitchen gets 4 columns per level, the diner
  // and farm 10.
  const int step = std::max(inventory.GetExpandSize(zone), 0);
  return zone == ShopZone::Kitchen ? step : std::max(step, kUnlockZoneColumns);
}

void ZoneSystem::FitWidthsToLevels(const InventorySO& inventory) {
  for (const auto& preset : zoneDataArray) {
    if (!preset) continue;
    const ShopZone kind = preset->zoneID.shopZone;
    auto initial = std::find_if(initzoneDataArray.begin(), initzoneDataArray.end(),
                                [kind](const auto& p) { return p && p->zoneID.shopZone == kind; });
    if (initial == initzoneDataArray.end()) continue;
    int level = 0, maxLevel = 0;
    inventory.GetExpandLevel(kind, level, maxLevel);
    const long long base = (*initial)->gridSizeX;
    // A diner that starts at 10 columns and is at level 2, with 10 per level, may be 10 to 30
    // wide: a saved 45 becomes 30, a saved 6 becomes 10. The sum uses long long so that a huge
    // level cannot overflow int before the cap applies.
    const long long most =
        std::min<long long>(base + static_cast<long long>(std::max(level, 0)) * ColumnsPerLevel(inventory, kind),
                            ZonePresetData::kMaxGridSizeX);
    // std::clamp needs a lower bound no greater than the upper one; min(base, most) keeps that
    // true when the cap puts most below base.
    const long long width = std::clamp<long long>(preset->gridSizeX, std::min(base, most), most);
    if (width == preset->gridSizeX) continue;
    zeve::Log::Warning("[ZoneSystem]The saved " + std::string(kind == ShopZone::Diner ? "diner" : kind == ShopZone::Kitchen ? "kitchen" : "farm") + " is " + std::to_string(preset->gridSizeX) +
                       " columns wide at expansion level " + std::to_string(level) + "; it is read as " +
                       std::to_string(width));
    preset->gridSizeX = static_cast<int>(width);
  }
}

void ZoneSystem::CreateZoneImage(const std::shared_ptr<ZonePresetData>& zone, int currentX) {
  if (!zone) return;
  zeve::GameObject& go = gameObject().scene()->CreateGameObject("ZoneImage", &gameObject());
  zeve::GameObject& box = gameObject().scene()->CreateGameObject("Container", &go);
  ZoneImage& image = go.AddComponent<ZoneImage>();
  // Must be set before SetupForFirstZone, which hides the container through this reference.
  image.container = &box;
  zoneImageList.emplace_back(&image);
  const RequireMap* required = requireFurnitureTypeDictionary.Find(zone->zoneID.shopZone);
  RequireMap none;
  image.SetupForFirstZone(zone, required ? *required : none, currentX);

  ZoneData data;
  data.zonePresetData = zone;
  data.zoneImage = &image;
  if (required) data.requireFurnitureDictionary = *required;
  // An entry already under this id is replaced, its cell and piece lists included.
  zoneDataDictionary[zone->zoneID] = std::move(data);
}

ZoneID ZoneSystem::GetZoneID(int id) const {
  for (const auto& [zoneID, zone] : zoneDataDictionary)
    if (zoneID.idZone == id) return zoneID;
  return {};
}

ZoneID ZoneSystem::GetZoneID(ShopZone shopZone) const {
  for (const auto& [zoneID, zone] : zoneDataDictionary)
    if (zoneID.shopZone == shopZone) return zoneID;
  // The fallback equals the id of a diner numbered 0; to test whether a kind is built, use
  // GetZoneData, which gives null.
  return {};
}

ZoneData* ZoneSystem::GetZoneData(ShopZone shopZone) {
  // The pointer leads into the map's own entry, so it stays valid while other zones are added.
  for (auto& [zoneID, zone] : zoneDataDictionary)
    if (zoneID.shopZone == shopZone) return &zone;
  return nullptr;
}

// The pointer is borrowed: a load or a new game replaces the presets in the array, so fetch it
// again afterwards.
ZonePresetData* ZoneSystem::GetZonePresetData(ShopZone shopZone) const {
  for (const auto& preset : zoneDataArray)
    if (preset && preset->zoneID.shopZone == shopZone) return preset.get();
  return nullptr;
}

}  // namespace Zone::Data
