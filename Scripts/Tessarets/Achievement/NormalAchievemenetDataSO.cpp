/*
 * Achievement test that passes on whatever event it is given.
 */
#include "Scripts/Tessarets/Achievement/NormalAchievemenetDataSO.h"

#include "Engine/Core/FieldsRead.h"
#include "Engine/Data/AssetDatabase.h"

namespace Tessarets::Achievement {

bool NormalAchievemenetDataSO::CheckAchievements(const AchievementManager::AchievementObject& data) {
  (void)data;
  // ReadsGameState stays false for this kind, which keeps CheckAchievement from reaching it.
  return true;
}

}  // namespace Tessarets::Achievement

using Tessarets::Achievement::NormalAchievemenetDataSO;
ZEVE_REGISTER_ASSET(NormalAchievemenetDataSO);
