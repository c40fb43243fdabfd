#pragma once
// Reached when enough quests were claimed: minimumQuest, or every quest with isAll.
#include "Engine/Data/DataAssetRef.h"
#include "Scripts/Quest/QuestDataSO.h"
#include "Scripts/Tessarets/Achievement/AchievementDataSO.h"

namespace Tessarets::Achievement {

class QuestAchievementDataSO : public AchievementDataSO {
 public:
  bool isAll = false;
  int minimumQuest = 1;
  zeve::DataAssetRef<QuestDataSO> questDataSo;
  ZEVE_ASSET_FIELDS_WITH_BASE(AchievementDataSO, isAll, minimumQuest, questDataSo)

  bool CheckAchievements(const AchievementManager::AchievementObject& data) override;
  bool ReadsGameState() const override { return true; }
};

}  // namespace Tessarets::Achievement
