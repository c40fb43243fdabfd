/*
 * Achievement test that passes when the event's asset is an animal kind, whichever animal it is.
 */
#include "Scripts/Tessarets/Achievement/FeedAnimalAchievementDataSO.h"

#include "Engine/Core/FieldsRead.h"
#include "Engine/Data/AssetDatabase.h"
#include "Scripts/Tessarets/FurnitureData/AnimalDataSO.h"

namespace Tessarets::Achievement {

bool FeedAnimalAchievementDataSO::CheckAchievements(const AchievementManager::AchievementObject& data) {
  // The cast gives null for a null asset too, so an empty event fails.
  return dynamic_cast<const FurnitureData::AnimalDataSO*>(data.asset) != nullptr;
}

}  // namespace Tessarets::Achievement

using Tessarets::Achievement::FeedAnimalAchievementDataSO;
ZEVE_REGISTER_ASSET(FeedAnimalAchievementDataSO);
