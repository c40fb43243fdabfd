/*
 * Achievement test that walks the listed furniture categories and fails at the first kind still
 * locked.
 */
#include "Scripts/Tessarets/Achievement/UnlockAllDecorationAchievementDataSO.h"

#include "Engine/Core/FieldsRead.h"
#include "Engine/Data/AssetDatabase.h"

namespace Tessarets::Achievement {

bool UnlockAllDecorationAchievementDataSO::CheckAchievements(const AchievementManager::AchievementObject& data) {
  (void)data;
  FurnitureData::FurnitureManageSo* catalogue = furnitureManageSo.get();
  // An empty category list would otherwise skip the loop and count as everything unlocked.
  if (!catalogue || furnitureCategoryBaseList.empty()) return false;
  for (FurnitureData::FurnitureCategoryBase category : furnitureCategoryBaseList) {
    const FurnitureData::FurnitureData* group = catalogue->GetFurnitureData(category);
    // A category the catalogue does not know fails the whole test instead of being skipped.
    if (!group) return false;
    for (const auto& ref : group->furnitureSoList) {
      const FurnitureData::FurnitureBaseSO* kind = ref.get();
      // Empty references and kitchen items do not hold the achievement back.
      if (kind && !kind->isKitchen && !kind->isUnlock) return false;
    }
  }
  return true;
}

}  // namespace Tessarets::Achievement

using Tessarets::Achievement::UnlockAllDecorationAchievementDataSO;
ZEVE_REGISTER_ASSET(UnlockAllDecorationAchievementDataSO);
