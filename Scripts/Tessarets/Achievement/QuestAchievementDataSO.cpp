/*
 * Achievement test that compares the quest manager's count of completed quests with a needed
 * number.
 */
#include "Scripts/Tessarets/Achievement/QuestAchievementDataSO.h"

#include "Engine/Core/FieldsRead.h"
#include "Engine/Data/AssetDatabase.h"
#include "Scripts/Quest/QuestManager.h"

namespace Tessarets::Achievement {

bool QuestAchievementDataSO::CheckAchievements(const AchievementManager::AchievementObject& data) {
  (void)data;
  const QuestManager* quests = QuestManager::Instance;
  if (!quests) return false;
  // The asset's own quest list goes first; the manager's list stands in when none is set.
  const QuestDataSO* questData = questDataSo ? questDataSo.get() : quests->questDataSo.get();
  const int needed = isAll ? (questData ? questData->QuestCount() : 0) : minimumQuest;
  // Without needed > 0, isAll with an empty or missing list would pass at once, as 0 >= 0.
  return needed > 0 && quests->totalCompletedQuestAmount >= needed;
}

}  // namespace Tessarets::Achievement

using Tessarets::Achievement::QuestAchievementDataSO;
ZEVE_REGISTER_ASSET(QuestAchievementDataSO);
