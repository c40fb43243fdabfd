/*
 * Guards the unlock and level-up of a preparation station and fills its limits, price and upgrade
 * table from a sheet row. Both player actions change the state first and then run the same
 * furniture check.
 */
#include "Scripts/Tessarets/Station/ProcessedStationDataSO.h"

#include "Engine/Core/FieldsRead.h"
#include "Engine/Data/AssetDatabase.h"
#include "Engine/Save/ZSV.h"
#include "Scripts/Building/Data/FurnitureDataManager.h"
#include "Scripts/Tessarets/GoogleSheetData/PackageCookingDatalist.h"

ZEVE_REGISTER_ASSET(ProcessedStationDataSO);

void ProcessedStationDataSO::Unlock() {
  // Returning here skips the furniture check too, so a locked station leaves the kitchen
  // untouched.
  if (!isCanUnlock) return;
  UnlockIfBuyable();
  CheckToKitchenToOpenChangeFurniture();
}

void ProcessedStationDataSO::UpgradeLevel() {
  if (IsMaxLevel()) return;
  // Raised before the check, which therefore runs with the new level.
  ++level;
  CheckToKitchenToOpenChangeFurniture();
}

void ProcessedStationDataSO::ChangeLookOfPlacedCounters(int lookIndex) {
  // Without a furniture manager there is nothing to recolour.
  if (Data::FurnitureDataManager* registry = Data::FurnitureDataManager::Instance)
    registry->ChangeColorIndexToProcessedStation(this, lookIndex);
}

void ProcessedStationDataSO::InitData(const SheetRow& item, const PackageCookingDatalist& cookingDatalist) {
  const auto& row = item.second;
  sheet::Int(row, "Max Lv", maxLevel);
  sheet::Int(row, "PriceUnlock", priceUnlock);
  furnitureBaseString = sheet::Text(row, "PreparationCounterFurniture1");
  ReadUpgradeTable(cookingDatalist.ProcessedUpgrade);
}

ZSV_ASSET_WRITER(ProcessedStationDataSO)
