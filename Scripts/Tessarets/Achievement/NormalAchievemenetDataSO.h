#pragma once
// Reached by the first event of its type. The full check after a load leaves it alone: only a
// real event reaches it.
#include "Scripts/Tessarets/Achievement/AchievementDataSO.h"

namespace Tessarets::Achievement {

class NormalAchievemenetDataSO : public AchievementDataSO {
 public:

  bool CheckAchievements(const AchievementManager::AchievementObject& data) override;
};

}  // namespace Tessarets::Achievement
