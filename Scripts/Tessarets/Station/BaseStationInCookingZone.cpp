/*
 * Answers price, work-time and look questions for a station from the three tables that
 * ReadUpgradeTable fills, and moves the station through buying and upgrading. Level lookups go
 * through LevelEntry, so a level outside the table lands on its nearest entry. Changing the level
 * here does not touch the placed counters: CheckToKitchenToOpenChangeFurniture has to be called
 * afterwards, and it passes the look index to the derived class through
 * ChangeLookOfPlacedCounters. Missing looks are reported through WarnOnce, whose memory lives in
 * the engine state.
 */
#include "Scripts/Tessarets/Station/BaseStationInCookingZone.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>

#include "Engine/Core/EngineState.h"
#include "Engine/Core/Log.h"
#include "Scripts/Building/Data/FurnitureDataManager.h"
#include "Scripts/Tessarets/GoogleSheetData/PackageCookingDatalist.h"

namespace {

// Entry `level - 1` of a per-level table, held to the table's ends (the checker keeps the table
// as long as maxLevel; a damaged save or table must not read past it).
template <class T>
const T* LevelEntry(const std::vector<T>& table, int level) {
  // An empty table has to leave here: the upper bound would be -1, below the lower bound 0, which
  // std::clamp does not allow.
  if (table.empty()) return nullptr;
  // With three entries, level 0 gives index 0, level 2 gives 1 and level 7 gives 2.
  size_t index = static_cast<size_t>(std::clamp(level - 1, 0, static_cast<int>(table.size()) - 1));
  return &table[index];
}

// Each warning is given once a run.
struct Warned {
  std::set<std::string> keys;
  void Reset() { keys.clear(); }
};

void WarnOnce(const std::string& station, const std::string& text) {
  std::set<std::string>& warned = zeve::EngineState::Of<Warned>().keys;
  if (warned.insert(station + "|" + text).second) zeve::Log::Warning("[BaseStationInCookingZone]" + station + " " + text);
}

}  // namespace

void BaseStationInCookingZone::Unlock() { UnlockIfBuyable(); }

bool BaseStationInCookingZone::UnlockIfBuyable() {
  if (isUnlock || !isCanUnlock) return false;
  isUnlock = true;
  isNewUnlock = true;
  level = 1;
  return true;
}

void BaseStationInCookingZone::UpgradeLevel() {
  if (!IsMaxLevel()) ++level;
}

int BaseStationInCookingZone::GetUpgradePrice() const {
  const UpgradeProperty* p = LevelEntry(upgradeProperties, level);
  return p ? p->upgradePrice : 0;
}

float BaseStationInCookingZone::GetInteractDuration(int stationLevel) const {
  // Without this, LevelEntry would clamp level 0 to entry 0 and give an unbought station the work
  // time of level 1.
  if (stationLevel <= 0) return 0;
  const UpgradeProperty* p = LevelEntry(upgradeProperties, stationLevel);
  return p ? p->interactDuration : 0;
}

float BaseStationInCookingZone::GetInitDuration() const {
  return upgradeProperties.empty() ? 0 : upgradeProperties.front().interactDuration;
}

int BaseStationInCookingZone::GetCurrentPrice() const {
  if (priceList.empty()) return 0;
  Data::FurnitureDataManager* registry = Data::FurnitureDataManager::Instance;
  int standing = registry ? registry->GetStationInKitchenIndex(this) : 0;
  // Empty lists have left above, so size() - 1 cannot wrap. With prices 100, 150 and 200, one
  // standing copy gives 150 and five give 200.
  size_t index = std::min(static_cast<size_t>(std::max(standing, 0)), priceList.size() - 1);
  return priceList[index];
}

bool BaseStationInCookingZone::GetIsLimit(bool value) const {
  if (Data::FurnitureDataManager* registry = Data::FurnitureDataManager::Instance)
    return registry->GetCanPlaceStationInKitchen(this, value);
  return !priceList.empty();
}

bool BaseStationInCookingZone::CheckNextLevelIsUpgrade() const {
  return std::find(upgradeKitchen.begin(), upgradeKitchen.end(), level + 1) != upgradeKitchen.end();
}

int BaseStationInCookingZone::LookIndexAt(int stationLevel) const {
  // With look levels 3 and 5, station levels 2, 4 and 5 give 0, 1 and 2.
  return static_cast<int>(std::count_if(upgradeKitchen.begin(), upgradeKitchen.end(),
                                        [&](int lookLevel) { return lookLevel <= stationLevel; }));
}

const zeve::Sprite* BaseStationInCookingZone::GetImageFormFurniture(bool isNextLevel) const {
  const Tessarets::FurnitureData::FurnitureBaseSO* counter = furnitureBaseSo.get();
  if (!counter || counter->furnitureSpriteList.empty()) {
    WarnOnce(name(), "has no counter looks to show");
    return nullptr;
  }
  const auto& looks = counter->furnitureSpriteList;
  size_t index = static_cast<size_t>(LookIndexAt(level + (isNextLevel ? 1 : 0)));
  if (index >= looks.size()) {
    WarnOnce(name(), "has fewer counter looks than look levels; showing its last look");
    index = looks.size() - 1;
  }
  return looks[index];
}

void BaseStationInCookingZone::CheckToKitchenToOpenChangeFurniture() {
  auto it = std::find(upgradeKitchen.begin(), upgradeKitchen.end(), level);
  if (it == upgradeKitchen.end()) return;
  // Position plus one equals LookIndexAt(level) as long as upgradeKitchen ascends without repeats:
  // level 5 in {3, 5} is at position 1 and gives look 2.
  ChangeLookOfPlacedCounters(static_cast<int>(it - upgradeKitchen.begin()) + 1);
}

void BaseStationInCookingZone::AddFurniture(Tessarets::FurnitureData::FurnitureBaseSO* furniture) {
  if (furniture && furniture->name() == furnitureBaseString) furnitureBaseSo = furniture;
}

void BaseStationInCookingZone::ReadUpgradeTable(const nlohmann::ordered_json& table) {
  // Clearing first keeps a second import from appending to the old entries; a table that is not an
  // array leaves all three lists empty.
  upgradeProperties.clear();
  upgradeKitchen.clear();
  priceList.clear();
  if (!table.is_array()) return;
  for (const auto& row : table) {
    const std::string rowName = sheet::Text(row, "Name");
    if (rowName == name()) {
      // Row order decides the level: the first matching row becomes level 1 whatever its "Level"
      // cell says, which is read for look levels only. This local hides the station's own level.
      UpgradeProperty level;
      sheet::Float(row, "InteractDuration", level.interactDuration);
      sheet::Int(row, "UpgradePrice", level.upgradePrice);
      upgradeProperties.push_back(level);
      int lookLevel = 0;
      if (sheet::Text(row, "Upgrade") == "1" && sheet::Int(row, "Level", lookLevel)) upgradeKitchen.push_back(lookLevel);
    } else if (rowName == name() + "-Price") {
      int price = 0;
      sheet::Int(row, "UpgradePrice", price);
      priceList.push_back(price);
    }
  }
}
