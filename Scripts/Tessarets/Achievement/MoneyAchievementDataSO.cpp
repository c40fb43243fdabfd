/*
 * Achievement test that compares the inventory's present money with minimumMoney and ignores the
 * event.
 */
#include "Scripts/Tessarets/Achievement/MoneyAchievementDataSO.h"

#include "Engine/Core/FieldsRead.h"
#include "Engine/Data/AssetDatabase.h"

namespace Tessarets::Achievement {

bool MoneyAchievementDataSO::CheckAchievements(const AchievementManager::AchievementObject& data) {
  (void)data;
  const InventorySO* inventory = inventorySo.get();
  // Holding exactly minimumMoney passes; without an inventory the test fails.
  return inventory && inventory->money >= minimumMoney;
}

}  // namespace Tessarets::Achievement

using Tessarets::Achievement::MoneyAchievementDataSO;
ZEVE_REGISTER_ASSET(MoneyAchievementDataSO);
