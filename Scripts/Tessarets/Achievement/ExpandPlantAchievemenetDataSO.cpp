/*
 * Achievement test that asks the inventory for a zone's expansion level and ignores the event.
 */
#include "Scripts/Tessarets/Achievement/ExpandPlantAchievemenetDataSO.h"

#include "Engine/Core/FieldsRead.h"
#include "Engine/Data/AssetDatabase.h"

namespace Tessarets::Achievement {

bool ExpandPlantAchievemenetDataSO::CheckAchievements(const AchievementManager::AchievementObject& data) {
  (void)data;
  const InventorySO* inventory = inventorySo.get();
  if (!inventory) return false;
  int level = 0, maxLevel = 0;
  inventory->GetExpandLevel(shopZone, level, maxLevel);
  // The minimum itself counts: with minimumLevel 2, level 2 passes and level 1 does not.
  return level >= minimumLevel;
}

}  // namespace Tessarets::Achievement

using Tessarets::Achievement::ExpandPlantAchievemenetDataSO;
ZEVE_REGISTER_ASSET(ExpandPlantAchievemenetDataSO);
