/*
 * Achievement test that compares the team's present size with minimumHire and ignores the event.
 */
#include "Scripts/Tessarets/Achievement/HireAchievementDataSO.h"

#include "Engine/Core/FieldsRead.h"
#include "Engine/Data/AssetDatabase.h"

namespace Tessarets::Achievement {

bool HireAchievementDataSO::CheckAchievements(const AchievementManager::AchievementObject& data) {
  (void)data;
  const ::EmployeeTeamSO* team = employeeTeamSo.get();
  // Without a team asset the test fails, even for a minimumHire of 0.
  return team && team->GetEmployeeAmountNoFreeLance() >= minimumHire;
}

}  // namespace Tessarets::Achievement

using Tessarets::Achievement::HireAchievementDataSO;
ZEVE_REGISTER_ASSET(HireAchievementDataSO);
