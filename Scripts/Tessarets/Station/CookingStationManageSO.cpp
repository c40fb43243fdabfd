/*
 * Keeps the live station lists apart from the full lists and moves stations between them, the save
 * and the import. AddDataToManage refills the full lists, NewGameInitData copies them over the
 * live ones, and Load reads the save into the live stations before Repair adds what the full lists
 * have beyond them. The lists hold references to shared station assets, so a level changed through
 * one list shows in the other. Live and Refs convert between those references and the plain
 * pointers that saving and repairing work on.
 */
#include "Scripts/Tessarets/Station/CookingStationManageSO.h"

#include <algorithm>
#include <sstream>

#include "Engine/Core/FieldsRead.h"
#include "Engine/Data/AssetDatabase.h"
#include "Engine/Save/ZSV.h"
#include "Scripts/Save/SaveKeys.h"
#include "Scripts/Save/SaveSystem.h"
#include "Scripts/Tessarets/GoogleSheetData/PackageCookingDatalist.h"

ZEVE_REGISTER_ASSET(CookingStationManageSO);

namespace {

constexpr const char* kCookingKey = "{0}-cookingStationList";
constexpr const char* kProcessedKey = "{0}-processedStationList";

template <class T>
std::vector<T*> Live(const std::vector<zeve::DataAssetRef<T>>& refs) {
  std::vector<T*> out;
  out.reserve(refs.size());
  for (const auto& ref : refs)
    if (T* station = ref.get()) out.push_back(station);
  return out;
}

template <class T>
std::vector<zeve::DataAssetRef<T>> Refs(const std::vector<T*>& stations) {
  return std::vector<zeve::DataAssetRef<T>>(stations.begin(), stations.end());
}

// Builds the repaired list in kept, so the first of several repeats stays. The look-level test
// covers the incoming list only; stations from initList are added without it.
template <class T>
void Repair(std::vector<T*>& list, const std::vector<zeve::DataAssetRef<T>>& initList) {
  std::vector<T*> kept;
  for (T* station : list) {
    if (!station || station->upgradeKitchen.empty()) continue;
    if (std::find(kept.begin(), kept.end(), station) != kept.end()) continue;
    kept.push_back(station);
  }
  for (T* station : Live(initList))
    if (std::find(kept.begin(), kept.end(), station) == kept.end()) kept.push_back(station);
  std::stable_sort(kept.begin(), kept.end(), [](const T* a, const T* b) { return a->name() < b->name(); });
  // The inner max keeps the upper bound from dropping below 0, which std::clamp needs. With
  // maxLevel 5, a level of 7 becomes 5 and -1 becomes 0.
  for (T* station : kept) station->level = std::clamp(station->level, 0, std::max(station->maxLevel, 0));
  list = std::move(kept);
}

}  // namespace

std::vector<BaseStationInCookingZone*> CookingStationManageSO::GetAllStation() const {
  std::vector<BaseStationInCookingZone*> all;
  for (CookingStationDataSO* s : Live(cookingStationList)) all.push_back(s);
  for (ProcessedStationDataSO* s : Live(processedStationList)) all.push_back(s);
  return all;
}

std::string CookingStationManageSO::GetCookingStationName(const std::string& itemName) {
  std::vector<std::string> words;
  size_t start = 0;
  while (true) {
    size_t blank = itemName.find(' ', start);
    words.push_back(itemName.substr(start, blank == std::string::npos ? std::string::npos : blank - start));
    if (blank == std::string::npos) break;
    start = blank + 1;
  }
  // The loop pushes at least one word, even for an empty name, so there is one to remove; a name
  // without blanks gives an empty result.
  words.pop_back();
  std::string out;
  for (size_t i = 0; i < words.size(); ++i) out += (i ? " " : "") + words[i];
  return out;
}

void CookingStationManageSO::NewGameInitData() {
  // Only the references are copied; the stations' levels and flags are not reset here.
  cookingStationList = cookingStationInitList;
  processedStationList = processedStationInitList;
}

void CookingStationManageSO::Save(bool /*isAutoSave*/) {
  Save::SaveSystem* saves = Save::SaveSystem::Instance;
  if (!saves) return;
  saves->SaveData(Save::SaveKeys::For(kCookingKey, *this), Live(cookingStationList));
  saves->SaveData(Save::SaveKeys::For(kProcessedKey, *this), Live(processedStationList));
}

void CookingStationManageSO::Load() {
  Save::SaveSystem* saves = Save::SaveSystem::Instance;
  // Reading writes each saved station's flags and level into the live station; a missing key
  // leaves the list as it is, and a station the game no longer has is skipped.
  std::vector<CookingStationDataSO*> cooking = Live(cookingStationList);
  std::vector<ProcessedStationDataSO*> processed = Live(processedStationList);
  if (saves) {
    saves->LoadData(Save::SaveKeys::For(kCookingKey, *this), cooking);
    saves->LoadData(Save::SaveKeys::For(kProcessedKey, *this), processed);
  }
  // Runs also without a save system, so the live lists are still completed and sorted.
  Repair(cooking, cookingStationInitList);
  Repair(processed, processedStationInitList);
  cookingStationList = Refs(cooking);
  processedStationList = Refs(processed);
}

void CookingStationManageSO::AddDataToManage(const PackageCookingDatalist& package) {
  if (!package.CookingStationDataList.empty()) {
    cookingStationInitList.assign(package.CookingStationDataList.begin(), package.CookingStationDataList.end());
    // The package stations' tables are emptied before any row is read, since several rows can add
    // to one station; without this a second import would list its dishes twice.
    for (CookingStationDataSO* station : package.CookingStationDataList)
      if (station) station->ClearItemToCookingTable();
    if (!package.MenuDataList.empty() && package.CookingLevel.is_array())
      for (const auto& row : package.CookingLevel) {
        CookingStationDataSO* station =
            PackageCookingDatalist::ByName(package.CookingStationDataList, sheet::Text(row, "CookingCounter"));
        MenuData* dish = PackageCookingDatalist::ByName(package.MenuDataList, sheet::Text(row, "Name"));
        int level = 0;
        // A row counts only when its station, its dish and a level are all found; others are
        // passed over.
        if (station && dish && sheet::Int(row, "New Level", level)) station->AddItemToCookingTable(level, dish);
      }
  }
  if (!package.ProcessdStationDataList.empty())
    processedStationInitList.assign(package.ProcessdStationDataList.begin(), package.ProcessdStationDataList.end());
}

ZSV_ASSET_WRITER(CookingStationManageSO)
