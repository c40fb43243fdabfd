/*
 * Walks the cooking and the processing list of the referenced station asset and answers true when
 * neither holds a locked or empty entry; the event data plays no part.
 */
#include "Scripts/Tessarets/Achievement/UnlockAllStationAchievementDataSO.h"

#include "Engine/Core/FieldsRead.h"
#include "Engine/Data/AssetDatabase.h"
#include "Engine/Core/Log.h"
#include "Scripts/Save/SaveSystem.h"
#include "Scripts/Tessarets/Station/CookingStationDataSO.h"
#include "Scripts/Tessarets/Station/ProcessedStationDataSO.h"

namespace Tessarets::Achievement {

bool UnlockAllStationAchievementDataSO::CheckAchievements(const AchievementManager::AchievementObject& data) {
  (void)data;
  const CookingStationManageSO* stations = cookingStationManageSo.get();
  if (!stations) return false;
  bool all = true;
  // Clears the shared flag and goes on instead of stopping at the first locked station, so a debug
  // run logs the full set.
  auto check = [&](const auto& list) {
    for (const auto& ref : list) {
      const auto* station = ref.get();
      if (station && station->isUnlock) continue;
      all = false;
      // The name comes from the reference because station may be null here.
      if (Save::SaveSystem::IsShowDebug) zeve::Log::Info("Station still locked: " + ref.name());
    }
  };
  check(stations->cookingStationList);
  check(stations->processedStationList);
  return all;
}

}  // namespace Tessarets::Achievement

using Tessarets::Achievement::UnlockAllStationAchievementDataSO;
ZEVE_REGISTER_ASSET(UnlockAllStationAchievementDataSO);
