#pragma once
// Reached when every cooking and processing station is at its highest level.
#include "Engine/Data/DataAssetRef.h"
#include "Scripts/Tessarets/Station/CookingStationManageSO.h"
#include "Scripts/Tessarets/Achievement/AchievementDataSO.h"

namespace Tessarets::Achievement {

class UpgradeMaxAllStationAchievementDataSO : public AchievementDataSO {
 public:
  zeve::DataAssetRef<CookingStationManageSO> cookingStationManageSo;
  ZEVE_ASSET_FIELDS_WITH_BASE(AchievementDataSO, cookingStationManageSo)

  bool CheckAchievements(const AchievementManager::AchievementObject& data) override;
  bool ReadsGameState() const override { return true; }
};

}  // namespace Tessarets::Achievement
