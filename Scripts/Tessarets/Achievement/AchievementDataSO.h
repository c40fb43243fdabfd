#pragma once
// One achievement: a data asset of one kind with its own test. isUnlocked is live state; the
// achievement manager keeps it per save slot.
#include <string>

#include "Engine/Data/DataAsset.h"
#include "Engine/Localization/Localization.h"
#include "Scripts/Tessarets/Achievement/AchievementManager.h"

namespace Tessarets::Achievement {

class AchievementDataSO : public zeve::DataAsset {
 public:
  bool isUnlocked = false;  // reached
  zeve::LocalizedString title, description;
  std::string apiName;  // the identifier a store platform would know it by
  ZEVE_ASSET_FIELDS(title, description, apiName)

  // The kind's test on what happened; data is empty during the full check after a load.
  virtual bool CheckAchievements(const AchievementManager::AchievementObject& data) = 0;
  // Whether the full check after a load may reach it (kinds that read the game state).
  virtual bool ReadsGameState() const { return false; }

  // Marks it reached (there is no store platform to report it to).
  void UpdateAchievementsToAPI() { isUnlocked = true; }
  // Runs the test unless already reached; reached when it passes.
  void UpdateAchievements(const AchievementManager::AchievementObject& data);
};

}  // namespace Tessarets::Achievement
