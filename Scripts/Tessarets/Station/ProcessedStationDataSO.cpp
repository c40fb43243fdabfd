#include "Scripts/Tessarets/Station/ProcessedStationDataSO.h"

#include "Engine/Data/AssetDatabase.h"
#include "Scripts/Building/Data/FurnitureDataManager.h"

ZEVE_REGISTER_ASSET(ProcessedStationDataSO);

void ProcessedStationDataSO::Unlock() {
  if (!isCanUnlock) return;
  UnlockIfBuyable();
  CheckToKitchenToOpenChangeFurniture();
}

void ProcessedStationDataSO::UpgradeLevel() {
  if (IsMaxLevel()) return;
  ++level;
  CheckToKitchenToOpenChangeFurniture();
}

void ProcessedStationDataSO::ChangeLookOfPlacedCounters(int lookIndex) {
  if (Data::FurnitureDataManager* registry = Data::FurnitureDataManager::Instance)
    registry->ChangeColorIndexToProcessedStation(this, lookIndex);
}
