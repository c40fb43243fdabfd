/*
 * Extends buying and upgrading with the dishes of cookingLevelTable. Both Unlock and UpgradeLevel
 * settle the level first, then UpdateUnlockIngredient reads it to grant dishes, and last the
 * placed counters get their look. InitData fills prices and levels from the import but not the
 * dish table, which is filled through AddItemToCookingTable.
 */
#include "Scripts/Tessarets/Station/CookingStationDataSO.h"

#include "Engine/Core/FieldsRead.h"
#include "Engine/Core/Log.h"
#include "Engine/Data/AssetDatabase.h"
#include "Engine/Save/ZSV.h"
#include "Scripts/Building/Data/FurnitureDataManager.h"
#include "Scripts/Tessarets/GoogleSheetData/PackageCookingDatalist.h"
#include "Scripts/UI/NewMenu/NewMenuUI.h"
#include "Scripts/UI/Phone/UIPhone.h"

ZEVE_REGISTER_ASSET(CookingStationDataSO);

void CookingStationDataSO::Unlock() {
  if (!isCanUnlock) return;
  // The result is not used: for a station already bought, flags and level stay and the steps below
  // still run for the current level.
  UnlockIfBuyable();
  UpdateUnlockIngredient();
  zeve::Log::Info("Unlock : " + name());
  CheckToKitchenToOpenChangeFurniture();
}

void CookingStationDataSO::UpgradeLevel() {
  if (IsMaxLevel()) return;
  ++level;
  UpdateUnlockIngredient();
  zeve::Log::Info("UpgradeLevel : " + name());
  CheckToKitchenToOpenChangeFurniture();
}

void CookingStationDataSO::UpdateUnlockIngredient() {
  const auto* refs = cookingLevelTable.Find(level);
  // A level without an entry ends here, so the new-dish window is not called; with the phone
  // missing, the dishes below are still unlocked.
  if (!refs) return;
  std::vector<MenuData*> dishes;
  for (const auto& ref : *refs)
    if (MenuData* dish = ref.get()) {
      dish->UnlockIngredient();
      dishes.push_back(dish);
    }
  if (UIPhone* phone = UIPhone::Instance)
    if (NewMenuUI* window = phone->newMenuUI.get()) window->SetMenuData(dishes);
}

MenuData* CookingStationDataSO::GetNextMenu() const {
  if (level >= maxLevel) return nullptr;
  const auto* refs = cookingLevelTable.Find(level + 1);
  if (!refs) return nullptr;
  for (const auto& ref : *refs)
    if (MenuData* dish = ref.get()) return dish;
  return nullptr;
}

int CookingStationDataSO::GetUnlockMenuLevel(const MenuData* menu) const {
  for (const auto& entry : cookingLevelTable)
    for (const auto& ref : entry.value)
      if (ref.get() == menu) return entry.key;
  return 0;
}

void CookingStationDataSO::ChangeLookOfPlacedCounters(int lookIndex) {
  if (Data::FurnitureDataManager* registry = Data::FurnitureDataManager::Instance)
    registry->ChangeColorIndexToCookingStation(this, lookIndex);
}

void CookingStationDataSO::InitData(const SheetRow& item, const PackageCookingDatalist& cookingDatalist) {
  const auto& row = item.second;
  sheet::Int(row, "Max Lv", maxLevel);
  sheet::Int(row, "PriceUnlock", priceUnlock);
  isSelect = false;
  isCanUnlock = true;
  furnitureBaseString = sheet::Text(row, "CookingCounterFurniture1");
  // Rows are matched by name(), so the asset needs its name before InitData runs.
  ReadUpgradeTable(cookingDatalist.CookingUpgrade);
}

ZSV_ASSET_WRITER(CookingStationDataSO)
