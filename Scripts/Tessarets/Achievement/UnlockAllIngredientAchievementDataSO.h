#pragma once
// Reached when the products of every plant and fixed-product animal of the listed categories
// are unlocked.
#include <vector>
#include "Engine/Data/DataAssetRef.h"
#include "Scripts/Tessarets/FurnitureData/FurnitureManageSo.h"
#include "Scripts/Tessarets/Achievement/AchievementDataSO.h"

namespace Tessarets::Achievement {

class UnlockAllIngredientAchievementDataSO : public AchievementDataSO {
 public:
  std::vector<FurnitureData::FurnitureCategoryBase> subGroupList;
  zeve::DataAssetRef<FurnitureData::FurnitureManageSo> furnitureManageSo;
  ZEVE_ASSET_FIELDS_WITH_BASE(AchievementDataSO, subGroupList, furnitureManageSo)

  bool CheckAchievements(const AchievementManager::AchievementObject& data) override;
  bool ReadsGameState() const override { return true; }
};

}  // namespace Tessarets::Achievement
