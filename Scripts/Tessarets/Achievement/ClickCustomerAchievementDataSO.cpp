/*
 * Achievement test that looks at the event's component, not its asset, and passes for a customer.
 */
#include "Scripts/Tessarets/Achievement/ClickCustomerAchievementDataSO.h"

#include "Engine/Core/FieldsRead.h"
#include "Engine/Data/AssetDatabase.h"
#include "Scripts/Character/Customer/CustomerBehavior.h"

namespace Tessarets::Achievement {

bool ClickCustomerAchievementDataSO::CheckAchievements(const AchievementManager::AchievementObject& data) {
  // The cast gives null for a null component, so an empty event fails.
  return dynamic_cast<const CustomerBehavior*>(data.component) != nullptr;
}

}  // namespace Tessarets::Achievement

using Tessarets::Achievement::ClickCustomerAchievementDataSO;
ZEVE_REGISTER_ASSET(ClickCustomerAchievementDataSO);
