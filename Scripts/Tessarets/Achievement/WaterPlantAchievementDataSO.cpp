/*
 * Accepts an event when its asset is a PlantDataSO, judging by the object's real type.
 */
#include "Scripts/Tessarets/Achievement/WaterPlantAchievementDataSO.h"

#include "Engine/Core/FieldsRead.h"
#include "Engine/Data/AssetDatabase.h"
#include "Engine/Core/Log.h"
#include "Scripts/Tessarets/FurnitureData/PlantDataSO.h"

namespace Tessarets::Achievement {

bool WaterPlantAchievementDataSO::CheckAchievements(const AchievementManager::AchievementObject& data) {
  // An event carrying neither asset nor component is turned down quietly; one with only a
  // component goes on to the warning.
  if (!data.asset && !data.component) return false;
  if (dynamic_cast<const FurnitureData::PlantDataSO*>(data.asset)) return true;
  zeve::Log::Warning("Water plant data is not a PlantDataSO");
  return false;
}

}  // namespace Tessarets::Achievement

using Tessarets::Achievement::WaterPlantAchievementDataSO;
ZEVE_REGISTER_ASSET(WaterPlantAchievementDataSO);
