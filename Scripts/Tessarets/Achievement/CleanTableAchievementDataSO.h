#pragma once
// Reached by collecting a table's dishes by click.
#include "Scripts/Tessarets/Achievement/AchievementDataSO.h"

namespace Tessarets::Achievement {

class CleanTableAchievementDataSO : public AchievementDataSO {
 public:

  bool CheckAchievements(const AchievementManager::AchievementObject& data) override;
};

}  // namespace Tessarets::Achievement
