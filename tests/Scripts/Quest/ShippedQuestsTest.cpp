// The shipped quest book played through: every quest can be drawn and claimed, the tiers open
// in turn, and no slot sits empty while quests are still waiting.
#include <gtest/gtest.h>

#include <set>

#include "Engine/Core/Log.h"
#include "Engine/Core/Paths.h"
#include "Engine/Data/AssetDatabase.h"
#include "Scripts/Quest/QuestManager.h"
#include "support/TestWorld.h"

namespace {

// Each round finishes and claims whatever the slots hold, so a claim must refill its slot or open
// the next tier for the play to go on.
TEST(ShippedQuests, EveryQuestIsClaimedOnceAndTheTiersOpenInTurn) {
  zeve::test::TestWorld world;
  ASSERT_EQ(zeve::AssetDatabase::LoadFrom(zeve::Paths::DataPath("Assets")), 0);
  auto* data = zeve::AssetDatabase::Get<QuestDataSO>("QuestData");
  ASSERT_NE(data, nullptr);
  auto& quests = world.Create("Quests").AddComponent<QuestManager>();
  quests.questDataSo = data;
  quests.maximumQuestAmount = data->QuestCount();
  EXPECT_GE(quests.maximumQuestAmount, 60);
  quests.NewGameInitData();
  std::set<int> claimed;
  int lastTier = static_cast<int>(QuestTier::Beginner);
  // The cap of 200 rounds ends the loop if quests stop coming, so the count checks below fail
  // instead of the test hanging.
  for (int round = 0; round < 200 && quests.totalCompletedQuestAmount < quests.maximumQuestAmount; ++round) {
    for (int s = 0; s < QuestManager::kSlotCount; ++s) {
      // A reference into the live slot, so p.isFinish below shows what the hooks just did.
      const QuestProgress& p = quests.currentQuest[static_cast<size_t>(s)];
      if (p.questID == 0) {
        EXPECT_TRUE(quests.questPoolList.empty()) << "slot " << s << " is empty while quests wait";
        continue;
      }
      EXPECT_TRUE(p.HasReward()) << "quest " << p.questID;
      EXPECT_TRUE(claimed.insert(p.questID).second) << "quest " << p.questID << " came twice";
      // Copied, unlike p, because claiming can put another quest's definition into this slot.
      const QuestData q = quests.currentQuestData[static_cast<size_t>(s)];
      // Progress the way the game does; a ReviewStar quest wants one review of enough stars.
      switch (q.questType) {
        case QuestType::ServeMenu:
          for (int n = 0; n < q.conditionAmount; ++n) quests.CheckQuestServeMenu(q.menuData.get());
          break;
        case QuestType::Harvest: quests.CheckQuestHarvest(q.ingredientData.get(), q.conditionAmount); break;
        case QuestType::AnimalCollector: quests.CheckQuestAnimalCollector(q.ingredientData.get(), q.conditionAmount); break;
        default: quests.CheckQuest(q.questType, q.conditionAmount); break;
      }
      ASSERT_TRUE(p.isFinish) << "quest " << q.questID;
      quests.CompleteQuest(s);
      // One claim may open at most one tier, so a skipped tier shows here.
      EXPECT_LE(static_cast<int>(quests.currentQuestTier), lastTier + 1);
      lastTier = static_cast<int>(quests.currentQuestTier);
    }
  }
  // The manager's own counter and the set of distinct ids must both reach the book's size; a quest
  // claimed twice would raise only the counter.
  EXPECT_EQ(quests.totalCompletedQuestAmount, quests.maximumQuestAmount);
  EXPECT_EQ(static_cast<int>(claimed.size()), quests.maximumQuestAmount);
  EXPECT_EQ(quests.currentQuestTier, QuestTier::Extra03);
  // With every quest claimed, no reward of any tier may be left locked.
  for (const auto& tier : data->initRewardList)
    for (const auto& r : tier.value) EXPECT_TRUE(dynamic_cast<IReward*>(r.get())->GetIsUnlock()) << r.name();
}

}  // namespace
