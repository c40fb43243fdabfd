#pragma once
// Reached when every kind of the listed categories, kitchen items left out, is unlocked.
#include <vector>
#include "Engine/Data/DataAssetRef.h"
#include "Scripts/Tessarets/FurnitureData/FurnitureManageSo.h"
#include "Scripts/Tessarets/Achievement/AchievementDataSO.h"

namespace Tessarets::Achievement {

class UnlockAllDecorationAchievementDataSO : public AchievementDataSO {
 public:
  zeve::DataAssetRef<FurnitureData::FurnitureManageSo> furnitureManageSo;
  std::vector<FurnitureData::FurnitureCategoryBase> furnitureCategoryBaseList;
  ZEVE_ASSET_FIELDS_WITH_BASE(AchievementDataSO, furnitureManageSo, furnitureCategoryBaseList)

  bool CheckAchievements(const AchievementManager::AchievementObject& data) override;
  bool ReadsGameState() const override { return true; }
};

}  // namespace Tessarets::Achievement
