/*
 * Settings for an expansion achievement: which zone to look at, the level it needs and the
 * inventory that knows the level.
 */
#pragma once
// Reached when a zone's expansion level is at least minimumLevel.
#include "Engine/Data/DataAssetRef.h"
#include "Scripts/Building/Zone/ShopZone.h"
#include "Scripts/Inventory/InventorySO.h"
#include "Scripts/Tessarets/Achievement/AchievementDataSO.h"

namespace Tessarets::Achievement {

class ExpandPlantAchievemenetDataSO : public AchievementDataSO {
 public:
  Zone::ShopZone shopZone = Zone::ShopZone::Farm;
  int minimumLevel = 1;
  zeve::DataAssetRef<InventorySO> inventorySo;
  ZEVE_ASSET_FIELDS_WITH_BASE(AchievementDataSO, shopZone, minimumLevel, inventorySo)

  bool CheckAchievements(const AchievementManager::AchievementObject& data) override;
  // The test needs no event data, so the full check after a load can reach it as well.
  bool ReadsGameState() const override { return true; }
};

}  // namespace Tessarets::Achievement
