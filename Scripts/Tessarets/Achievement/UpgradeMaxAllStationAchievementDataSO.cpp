/*
 * Tests the stations of both lists of the referenced asset against their highest level, ignoring
 * the event data, and gives up at the first that falls short.
 */
#include "Scripts/Tessarets/Achievement/UpgradeMaxAllStationAchievementDataSO.h"

#include "Engine/Core/FieldsRead.h"
#include "Engine/Data/AssetDatabase.h"
#include "Scripts/Tessarets/Station/CookingStationDataSO.h"
#include "Scripts/Tessarets/Station/ProcessedStationDataSO.h"

namespace Tessarets::Achievement {

bool UpgradeMaxAllStationAchievementDataSO::CheckAchievements(const AchievementManager::AchievementObject& data) {
  (void)data;
  const CookingStationManageSO* stations = cookingStationManageSo.get();
  if (!stations) return false;
  // An empty entry fails the check like a station below its top level. One such cooking station is
  // enough to leave the processing list unread.
  for (const auto& ref : stations->cookingStationList)
    if (!ref || !ref->IsMaxLevel()) return false;
  for (const auto& ref : stations->processedStationList)
    if (!ref || !ref->IsMaxLevel()) return false;
  return true;
}

}  // namespace Tessarets::Achievement

using Tessarets::Achievement::UpgradeMaxAllStationAchievementDataSO;
ZEVE_REGISTER_ASSET(UpgradeMaxAllStationAchievementDataSO);
