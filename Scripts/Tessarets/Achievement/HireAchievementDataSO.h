#pragma once
// Reached when the team has at least minimumHire employees besides part-timers.
#include "Engine/Data/DataAssetRef.h"
#include "Scripts/Character/Employee/EmployeeTeamSO.h"
#include "Scripts/Tessarets/Achievement/AchievementDataSO.h"

namespace Tessarets::Achievement {

class HireAchievementDataSO : public AchievementDataSO {
 public:
  int minimumHire = 1;
  zeve::DataAssetRef<::EmployeeTeamSO> employeeTeamSo;
  ZEVE_ASSET_FIELDS_WITH_BASE(AchievementDataSO, minimumHire, employeeTeamSo)

  bool CheckAchievements(const AchievementManager::AchievementObject& data) override;
  bool ReadsGameState() const override { return true; }
};

}  // namespace Tessarets::Achievement
