/*
 * Holds balances, stock entries and zone levels as plain fields and carries them to and from the
 * save system. Load fills stock entries that already exist rather than adding any, so the stock
 * list has to be in place before it runs. A formula-priced step is priced from the zone's current
 * level, so the price must be read before ExpandZoneLevel raises it. The map of processed
 * ingredients has two sources, the import and the asset catalogue, and a generation number tells
 * whether it is still current.
 */
#include "Scripts/Inventory/InventorySO.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "Engine/Core/FieldsRead.h"
#include "Engine/Core/Log.h"
#include "Engine/Data/AssetDatabase.h"
#include "Engine/Save/ZSV.h"
#include "Scripts/Save/LoadedNumber.h"
#include "Scripts/Save/PlayLimits.h"
#include "Scripts/Save/SaveKeys.h"
#include "Scripts/Save/SaveSystem.h"
#include "Scripts/Tessarets/Achievement/AchievementManager.h"
#include "Scripts/Tessarets/FoodData/ProcessedIngredientData.h"
#include "Scripts/Tessarets/GoogleSheetData/PackageCookingDatalist.h"

ZEVE_REGISTER_ASSET(InventorySO);

namespace {
constexpr const char* kMoneyKey = "{0}-money";
constexpr const char* kTipMoneyKey = "{0}-tipMoney";
constexpr const char* kStarPointKey = "{0}-starPoint";
constexpr const char* kStockKey = "{0}-allIngredientData";
constexpr const char* kIngredientsKey = "{0}-IngredientDataSo";
constexpr const char* kFarmLevelKey = "{0}-expandFarmLevel";
constexpr const char* kKitchenLevelKey = "{0}-expandKitchenLevel";
constexpr const char* kDinerLevelKey = "{0}-expandDinerLevel";
}  // namespace

// Matches by asset pointer, not by name. The result points into allIngredientData, so it must not
// be kept across AddDataToManage, which rebuilds that list.
IngredientDataGroup* InventorySO::GetIngredientDataGroup(const IngredientData* ingredient) {
  if (!ingredient) return nullptr;
  for (IngredientDataGroup& entry : allIngredientData)
    if (entry.ingredientDataSO.get() == ingredient) return &entry;
  return nullptr;
}

void InventorySO::SetMoneyPositive() {
  // INT32_MIN has no positive counterpart and negating it would overflow, so it becomes INT32_MAX;
  // an ordinary -250 becomes 250.
  if (money < 0) money = money == INT32_MIN ? INT32_MAX : -money;
}

void InventorySO::ReturnAllReservations() {
  for (IngredientDataGroup& entry : allIngredientData)
    if (entry.reserveAmount != 0) {
      // With 9990 available and 20 reserved the entry ends at 9999, and the 11 units above the
      // limit are lost.
      entry.availableAmount = std::clamp(entry.availableAmount + entry.reserveAmount, 0, kMaxStock);
      // Zeroed so that a second call doesn't return the same units again.
      entry.reserveAmount = 0;
    }
}

int* InventorySO::LevelOf(Zone::ShopZone zone) {
  switch (zone) {
    case Zone::ShopZone::Diner: return &expandDinerLevel;
    case Zone::ShopZone::Kitchen: return &expandKitchenLevel;
    case Zone::ShopZone::Farm: return &expandFarmLevel;
  }
  // Reached only with a value outside the enum's three cases, such as a cast integer. The throw
  // keeps ExpandZoneLevel from dereferencing a bad pointer.
  throw std::out_of_range("unknown shop zone");
}

void InventorySO::GetExpandLevel(Zone::ShopZone zone, int& expandLevel, int& maxExpandLevel) const {
  switch (zone) {
    case Zone::ShopZone::Diner: expandLevel = expandDinerLevel; maxExpandLevel = maxLevelDinnerExpand; return;
    case Zone::ShopZone::Kitchen: expandLevel = expandKitchenLevel; maxExpandLevel = maxLevelKitchenLevelExpand; return;
    case Zone::ShopZone::Farm: expandLevel = expandFarmLevel; maxExpandLevel = maxLevelFarmExpand; return;
  }
  throw std::out_of_range("unknown shop zone");
}

void InventorySO::ExpandZoneLevel(Zone::ShopZone zone) {
  // The maximum isn't checked here, so the caller has to do that first. The level rises before the
  // event goes out, and it still rises when there is no achievement manager.
  ++*LevelOf(zone);
  if (AchievementManager* achievements = AchievementManager::Instance)
    achievements->updateAchievement.Invoke(AchievementManager::AchievementType::Expand, {});
}

bool InventorySO::CheckIsMaxExpansion() const {
  return expandDinerLevel >= maxLevelDinnerExpand && expandKitchenLevel >= maxLevelKitchenLevelExpand &&
         expandFarmLevel >= maxLevelFarmExpand;
}

// At multiplier 2, base price 1000 and a maximum of 10, level 3 costs 2^3 * 1000 = 8000. Level 0
// always costs the base price, as any multiplier to the power 0 is 1.
std::optional<int> InventorySO::GetExpandPrice(Zone::ShopZone zone, float pricePowMult) const {
  int level = 0, maxLevel = 0;
  GetExpandLevel(zone, level, maxLevel);
  if (level >= maxLevel || level < 0) return std::nullopt;
  const float raw = std::ceil(std::pow(pricePowMult, static_cast<float>(level)) * static_cast<float>(priceToExpand));
  // Written as a negated test so that NaN is refused too, since every comparison with NaN is
  // false.
  if (!(raw >= 0.0f) || raw > static_cast<float>(INT32_MAX)) return std::nullopt;  // a broken multiplier
  int price = static_cast<int>(raw);
  // Integer division sets the middle: with a maximum of 10 the half price starts at level 6, with
  // a maximum of 5 at level 3. An odd price loses its half unit.
  if (level > maxLevel / 2) price /= 2;
  return price;
}

int InventorySO::GetExpandSize(Zone::ShopZone zone) const {
  return zone == Zone::ShopZone::Kitchen ? sizeOfZoneToExpandKitchen : sizeOfZoneToExpand;
}

void InventorySO::InitValue() {
  tipMoney = 0;
  starPoint = 0;
  expandFarmLevel = expandDinerLevel = expandKitchenLevel = 0;
  money = initMoney;
  // The entries themselves stay, because Load can only restore amounts into entries it finds here.
  for (IngredientDataGroup& entry : allIngredientData) entry.availableAmount = 0;
}

void InventorySO::Save(bool isAutoSave) {
  Save::SaveSystem* saves = Save::SaveSystem::Instance;
  if (!saves) return;
  saves->SaveData(Save::SaveKeys::For(kMoneyKey, *this), money);
  saves->SaveData(Save::SaveKeys::For(kTipMoneyKey, *this), tipMoney);
  saves->SaveData(Save::SaveKeys::For(kStarPointKey, *this), starPoint);
  if (isAutoSave) {
    // The end-of-day save writes the entries as they stand, with reserved amounts still separate.
    saves->SaveData(Save::SaveKeys::For(kStockKey, *this), allIngredientData);
  } else {
    // The file gets promised units back as stock, as a close would give them; the live
    // promises stay, so a dish already cooking still uses its ingredients when it is paid.
    std::vector<IngredientDataGroup> stock = allIngredientData;
    for (IngredientDataGroup& entry : stock) entry.ReturnIngredient();
    saves->SaveData(Save::SaveKeys::For(kStockKey, *this), stock);
  }
  // A separate list of the stocked ingredients, without null references; Load uses it to set their
  // unlock flags.
  std::vector<IngredientData*> ingredients;
  for (const IngredientDataGroup& entry : allIngredientData)
    if (IngredientData* ingredient = entry.ingredientDataSO.get()) ingredients.push_back(ingredient);
  saves->SaveData(Save::SaveKeys::For(kIngredientsKey, *this), ingredients);
  saves->SaveData(Save::SaveKeys::For(kFarmLevelKey, *this), expandFarmLevel);
  saves->SaveData(Save::SaveKeys::For(kKitchenLevelKey, *this), expandKitchenLevel);
  saves->SaveData(Save::SaveKeys::For(kDinerLevelKey, *this), expandDinerLevel);
}

void InventorySO::Load() {
  Save::SaveSystem* saves = Save::SaveSystem::Instance;
  if (!saves) return;
  // Each balance and level is read and then limited through this one helper, with the key passed
  // on to KeepInRange as well.
  auto load = [&](const char* format, int& value, int lo, int hi) {
    const std::string key = Save::SaveKeys::For(format, *this);
    saves->LoadData(key, value);
    value = Save::KeepInRange(key, value, lo, hi);
  };
  // The range reaches below zero on purpose: a lower bound of 0 would lose a saved -300 before
  // SetMoneyPositive could turn it into 300.
  load(kMoneyKey, money, -PlayLimits::kMaxMoney, PlayLimits::kMaxMoney);
  SetMoneyPositive();
  load(kTipMoneyKey, tipMoney, 0, PlayLimits::kMaxMoney);
  load(kStarPointKey, starPoint, 0, PlayLimits::kMaxMoney);
  std::vector<IngredientDataGroup> saved;
  const std::string stockKey = Save::SaveKeys::For(kStockKey, *this);
  saves->LoadData(stockKey, saved);
  bool stockWarned = false;
  // Saved entries are matched to live ones by ingredient. One whose ingredient is null or no
  // longer stocked is skipped, and a live entry absent from the save keeps its present amounts.
  for (const IngredientDataGroup& s : saved) {
    IngredientDataGroup* live = GetIngredientDataGroup(s.ingredientDataSO.get());
    if (!live) continue;
    live->SetDataFromSave(s);
    live->reserveAmount = std::min(live->reserveAmount, PlayLimits::kMaxStock);
    // A difference between saved and live amounts shows that a limit was applied. The flag holds
    // this to one warning per load, however many entries were affected.
    if (!stockWarned && (s.availableAmount != live->availableAmount || s.reserveAmount != live->reserveAmount)) {
      stockWarned = true;
      zeve::Log::Warning("[SaveSystem]\"" + stockKey + "\" held stock amounts outside 0 to " + std::to_string(kMaxStock) +
                         ", kept within");
    }
  }
  std::vector<IngredientData*> listed;
  saves->LoadData(Save::SaveKeys::For(kIngredientsKey, *this), listed);
  // The flag is written on the ingredient asset itself and copies isValuable, so being listed
  // doesn't by itself unlock an ingredient.
  for (IngredientData* ingredient : listed)
    if (ingredient && GetIngredientDataGroup(ingredient)) ingredient->isUnlock = ingredient->isValuable;
  // std::max keeps the upper bound from falling below the lower one if the asset holds a negative
  // maximum.
  load(kFarmLevelKey, expandFarmLevel, 0, std::max(maxLevelFarmExpand, 0));
  load(kKitchenLevelKey, expandKitchenLevel, 0, std::max(maxLevelKitchenLevelExpand, 0));
  load(kDinerLevelKey, expandDinerLevel, 0, std::max(maxLevelDinnerExpand, 0));
}

void InventorySO::AddDataToManage(const PackageCookingDatalist& package) {
  if (package.IngredientDataList.empty()) return;
  zeve::Log::Info("InventorySO: " + std::to_string(package.IngredientDataList.size()) + " ingredients from the sheet");
  // An ingredient already stocked keeps the designer's amounts; only new ones start at 0.
  std::vector<IngredientDataGroup> before = std::move(allIngredientData);
  // A moved-from vector is valid but not guaranteed to be empty, so it is cleared before being
  // refilled.
  allIngredientData.clear();
  for (IngredientData* ingredient : package.IngredientDataList) {
    IngredientDataGroup entry;
    for (const IngredientDataGroup& old : before)
      if (old.ingredientDataSO.get() == ingredient) entry = old;
    entry.ingredientDataSO = ingredient;
    allIngredientData.push_back(entry);
  }
  allProcessedIngredientData.clear();
  for (ProcessedIngredientData* processed : package.ProcessedIngredientDataList)
    if (processed) allProcessedIngredientData[processed->baseIngredientData.get()].push_back(processed);
  // Marks the map as current, so GetProcessedIngredientsFrom keeps the import's order until the
  // catalogue's generation changes.
  processedGeneration_ = zeve::AssetDatabase::Generation();
}

// The returned pointer leads into the map, so it holds only until the map is next rebuilt, by an
// import or by a later call here.
const std::vector<ProcessedIngredientData*>* InventorySO::GetProcessedIngredientsFrom(const BaseIngredientData* base) {
  // The import runs only on a developer's machine: a game that never ran it lists what the
  // catalogue makes from each ingredient, and a new catalogue is read again.
  if (processedGeneration_ != zeve::AssetDatabase::Generation()) {
    allProcessedIngredientData.clear();
    for (ProcessedIngredientData* processed : zeve::AssetDatabase::All<ProcessedIngredientData>())
      if (BaseIngredientData* from = processed->baseIngredientData.get()) allProcessedIngredientData[from].push_back(processed);
    processedGeneration_ = zeve::AssetDatabase::Generation();
  }
  // The cast only matches the map's key type; the lookup changes nothing in the ingredient.
  auto it = allProcessedIngredientData.find(const_cast<BaseIngredientData*>(base));
  return it == allProcessedIngredientData.end() || it->second.empty() ? nullptr : &it->second;
}

ZSV_ASSET_WRITER(InventorySO)
