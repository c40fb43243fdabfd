/*
 * Tells whether each dish of the menu behind MenuManager's menuForSell is unlocked, reading live
 * game state and ignoring the event data.
 */
#include "Scripts/Tessarets/Achievement/UnlockAllRecipeAchievementDataSO.h"

#include "Engine/Core/FieldsRead.h"
#include "Engine/Data/AssetDatabase.h"
#include "Scripts/Inventory/MenuManager.h"
#include "Scripts/Tessarets/FoodData/MenuCollection.h"

namespace Tessarets::Achievement {

bool UnlockAllRecipeAchievementDataSO::CheckAchievements(const AchievementManager::AchievementObject& data) {
  (void)data;
  const MenuManager* menus = MenuManager::Instance;
  const MenuCollection* collection = menus ? menus->menuForSell.get() : nullptr;
  // An empty menu has to be refused here: the loop below would find nothing locked and report
  // success.
  if (!collection || collection->menuList.empty()) return false;
  // An empty entry counts as a locked dish.
  for (const auto& dish : collection->menuList)
    if (!dish || !dish->isUnlock) return false;
  return true;
}

}  // namespace Tessarets::Achievement

using Tessarets::Achievement::UnlockAllRecipeAchievementDataSO;
ZEVE_REGISTER_ASSET(UnlockAllRecipeAchievementDataSO);
