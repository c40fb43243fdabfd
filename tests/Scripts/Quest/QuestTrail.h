#pragma once
// Quest progress as the game reports it: each given type gets a slot of its own with a quest
// that never finishes, and every questProgress the manager raises is written down as the type
// and the amount that moved it (a ReviewStar quest takes the amount as its progress).
#include <climits>
#include <utility>
#include <vector>

#include "Engine/Core/Object.h"
#include "Scripts/Quest/QuestManager.h"

namespace zeve::test {

class QuestTrail {
 public:
  QuestTrail(QuestManager& quests, std::vector<QuestType> types) : quests_(&quests) {
    for (size_t slot = 0; slot < types.size() && slot < QuestManager::kSlotCount; ++slot) {
      quests.currentQuest[slot] = QuestProgress();
      quests.currentQuest[slot].questID = static_cast<int>(slot) + 1;
      quests.currentQuestData[slot] = QuestData();
      quests.currentQuestData[slot].questID = static_cast<int>(slot) + 1;
      quests.currentQuestData[slot].questType = types[slot];
      quests.currentQuestData[slot].conditionAmount = INT_MAX;
      progress_[slot] = 0;
    }
    token_ = quests.questProgress.Add([this](int slot) { Heard(slot); });
  }
  ~QuestTrail() {
    if (QuestManager* quests = quests_.get()) quests->questProgress.Remove(token_);
  }
  QuestTrail(const QuestTrail&) = delete;
  QuestTrail& operator=(const QuestTrail&) = delete;

  std::vector<std::pair<QuestType, int>> calls;

 private:
  void Heard(int slot) {
    const auto s = static_cast<size_t>(slot);
    const QuestType type = quests_->currentQuestData[s].questType;
    const int now = quests_->currentQuest[s].progressionAmount;
    calls.emplace_back(type, type == QuestType::ReviewStar ? now : now - progress_[s]);
    progress_[s] = now;
  }
  Ref<QuestManager> quests_;
  int progress_[QuestManager::kSlotCount] = {};
  Action<int>::Token token_ = 0;
};

}  // namespace zeve::test
