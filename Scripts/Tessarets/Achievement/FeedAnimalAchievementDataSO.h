#pragma once
// Reached by feeding an animal by click.
#include "Scripts/Tessarets/Achievement/AchievementDataSO.h"

namespace Tessarets::Achievement {

class FeedAnimalAchievementDataSO : public AchievementDataSO {
 public:

  bool CheckAchievements(const AchievementManager::AchievementObject& data) override;
};

}  // namespace Tessarets::Achievement
