/*
 * Runs one achievement's own test and marks it reached when the test passes.
 */
#include "Scripts/Tessarets/Achievement/AchievementDataSO.h"

namespace Tessarets::Achievement {

void AchievementDataSO::UpdateAchievements(const AchievementManager::AchievementObject& data) {
  if (!isUnlocked && CheckAchievements(data)) UpdateAchievementsToAPI();
}

}  // namespace Tessarets::Achievement
