#pragma once
// Reached by clicking a customer.
#include "Scripts/Tessarets/Achievement/AchievementDataSO.h"

namespace Tessarets::Achievement {

class ClickCustomerAchievementDataSO : public AchievementDataSO {
 public:

  bool CheckAchievements(const AchievementManager::AchievementObject& data) override;
};

}  // namespace Tessarets::Achievement
