#pragma once
// The player's quests. For now only what the day cycle calls; the quests fill it in later.
// Operations are virtual so tests can stand a recorder in its place.
#include "Scripts/Quest/QuestType.h"
#include "Scripts/Utilities/SingletonFolder/Singleton.h"

class MenuData;

class QuestManager : public Singleton<QuestManager> {
 public:
  // Advances every active quest of that type. No quests exist yet: nothing to advance.
  virtual void CheckQuest(QuestType /*questType*/, int /*amount*/) {}
  // Advances the serve-this-dish quests. None yet.
  virtual void CheckQuestServeMenu(const MenuData* /*dish*/) {}
};
