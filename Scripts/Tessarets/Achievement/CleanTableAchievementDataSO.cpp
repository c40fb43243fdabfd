/*
 * Achievement test that passes when the event's asset is a table kind, whichever table it is.
 */
#include "Scripts/Tessarets/Achievement/CleanTableAchievementDataSO.h"

#include "Engine/Core/FieldsRead.h"
#include "Engine/Data/AssetDatabase.h"
#include "Scripts/Tessarets/FurnitureData/TableSO.h"

namespace Tessarets::Achievement {

bool CleanTableAchievementDataSO::CheckAchievements(const AchievementManager::AchievementObject& data) {
  // The cast gives null for a null asset too, so an empty event fails.
  return dynamic_cast<const FurnitureData::TableSO*>(data.asset) != nullptr;
}

}  // namespace Tessarets::Achievement

using Tessarets::Achievement::CleanTableAchievementDataSO;
ZEVE_REGISTER_ASSET(CleanTableAchievementDataSO);
