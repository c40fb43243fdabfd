/*
 * Settings for a money achievement: the sum to hold and the inventory that holds it.
 */
#pragma once
// Reached when the player holds at least minimumMoney.
#include "Engine/Data/DataAssetRef.h"
#include "Scripts/Inventory/InventorySO.h"
#include "Scripts/Tessarets/Achievement/AchievementDataSO.h"

namespace Tessarets::Achievement {

class MoneyAchievementDataSO : public AchievementDataSO {
 public:
  // Compared with the money held at the time of the test, not with a total earned over time.
  int minimumMoney = 0;
  zeve::DataAssetRef<InventorySO> inventorySo;
  ZEVE_ASSET_FIELDS_WITH_BASE(AchievementDataSO, minimumMoney, inventorySo)

  bool CheckAchievements(const AchievementManager::AchievementObject& data) override;
  bool ReadsGameState() const override { return true; }
};

}  // namespace Tessarets::Achievement
