#pragma once
// Reached by clicking one furniture kind (the radio, a fridge, the tip jar, the Open button).
#include "Engine/Data/DataAssetRef.h"
#include "Scripts/Tessarets/FurnitureData/FurnitureBaseSO.h"
#include "Scripts/Tessarets/Achievement/AchievementDataSO.h"

namespace Tessarets::Achievement {

class ClickAndFixObjectAchievementDataSO : public AchievementDataSO {
 public:
  zeve::DataAssetRef<FurnitureData::FurnitureBaseSO> furnitureBaseSo;
  ZEVE_ASSET_FIELDS_WITH_BASE(AchievementDataSO, furnitureBaseSo)

  bool CheckAchievements(const AchievementManager::AchievementObject& data) override;
};

}  // namespace Tessarets::Achievement
