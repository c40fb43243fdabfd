/*
 * Achievement test that passes when the event's asset is the one furniture kind set on it.
 */
#include "Scripts/Tessarets/Achievement/ClickAndFixObjectAchievementDataSO.h"

#include "Engine/Core/FieldsRead.h"
#include "Engine/Data/AssetDatabase.h"

namespace Tessarets::Achievement {

bool ClickAndFixObjectAchievementDataSO::CheckAchievements(const AchievementManager::AchievementObject& data) {
  const auto* kind = dynamic_cast<const FurnitureData::FurnitureBaseSO*>(data.asset);
  // The null test matters: without it an event lacking furniture would equal an unset
  // furnitureBaseSo.
  return kind && kind == furnitureBaseSo.get();
}

}  // namespace Tessarets::Achievement

using Tessarets::Achievement::ClickAndFixObjectAchievementDataSO;
ZEVE_REGISTER_ASSET(ClickAndFixObjectAchievementDataSO);
