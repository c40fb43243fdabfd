#pragma once
// Reached when every dish of the menu collection is unlocked.
#include "Scripts/Tessarets/Achievement/AchievementDataSO.h"

namespace Tessarets::Achievement {

class UnlockAllRecipeAchievementDataSO : public AchievementDataSO {
 public:

  bool CheckAchievements(const AchievementManager::AchievementObject& data) override;
  bool ReadsGameState() const override { return true; }
};

}  // namespace Tessarets::Achievement
