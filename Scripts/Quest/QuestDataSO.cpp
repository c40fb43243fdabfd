/*
 * Registers the quest asset type and counts its quests by summing the tiers' list sizes.
 */
#include "Scripts/Quest/QuestDataSO.h"

#include "Engine/Core/FieldsRead.h"
#include "Engine/Data/AssetDatabase.h"

ZEVE_REGISTER_ASSET(QuestDataSO);

int QuestDataSO::QuestCount() const {
  int count = 0;
  for (const auto& entry : initQuestList.entries()) count += static_cast<int>(entry.value.size());
  return count;
}
