#pragma once
// Reached by watering a plant by click; anything else given to it is a wiring fault, warned.
#include "Scripts/Tessarets/Achievement/AchievementDataSO.h"

namespace Tessarets::Achievement {

class WaterPlantAchievementDataSO : public AchievementDataSO {
 public:

  bool CheckAchievements(const AchievementManager::AchievementObject& data) override;
};

}  // namespace Tessarets::Achievement
