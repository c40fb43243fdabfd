/*
 * Runs the quest manager through new games, claims, re-rolls, draws, saves and loads, and checks
 * that quests, rewards and counts still agree. A test builds its own QuestWorld, starts a new game
 * to fill the slots and pools, then forces a situation by placing a quest, editing a pool or
 * overwriting a saved key. A claim is Finish followed by CompleteQuest, which hands out the reward
 * and refills the slot, so whatever a test needs from the old quest is read beforehand. The load
 * tests damage the stored keys after Save and before Load, because a later save would write good
 * values over them.
 */
#include "Scripts/Quest/QuestManager.h"

#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "Scripts/Tessarets/Achievement/AchievementDataSO.h"
#include "Scripts/Tessarets/Achievement/AchievementManager.h"
#include "tests/Scripts/Quest/QuestWorld.h"

using questtest::QuestWorld;

namespace {

// Claims, re-rolls, progress, saves and loads in a seeded random order: after every step the
// pools, the slots and the given rewards still add up, and a clean save never needs the rebuild.
TEST(QuestManagerTest, SeededStepsKeepPoolsSlotsAndRewardsConsistent) {
  // Fixed seeds make the walk's own choices repeat, so the seed and step in a failure message lead
  // back to the same sequence of actions.
  for (unsigned seed : {1u, 2u, 3u}) {
    QuestWorld w;
    zeve::LogCapture log;
    std::mt19937 rng(seed);
    w.quests->NewGameInitData();
    std::set<int> claimed;
    ASSERT_EQ(w.Broken(claimed), "") << "new game";
    for (int step = 0; step < 500; ++step) {
      const int slot = static_cast<int>(rng() % 3);
      std::string what;
      switch (rng() % 4) {
        case 0:
          what = "progress";
          // An empty slot has questID 0 and no quest to finish.
          if (w.slot(slot).questID != 0) w.Finish(slot);
          break;
        case 1:
          what = "claim";
          // The id is noted before the claim because CompleteQuest replaces it. CompleteQuest also
          // runs on unfinished slots; nothing is noted then, so the check below fails if such a
          // call used up a quest.
          if (w.slot(slot).isFinish) claimed.insert(w.slot(slot).questID);
          w.quests->CompleteQuest(slot);
          break;
        case 2: {
          what = "re-roll";
          const int before = w.slot(slot).questID;
          // An empty pool is left out here, and a re-roll that returns false may leave the old
          // quest in place. Only a successful one has to change the id.
          if (!w.quests->questPoolList.empty() && w.quests->RandomQuestToCurrentQuest(slot)) {
            ASSERT_NE(w.slot(slot).questID, before) << "seed " << seed << " step " << step;
          }
          break;
        }
        default:
          what = "save and load";
          w.SaveAndLoad();
          break;
      }
      ASSERT_EQ(w.Broken(claimed), "") << "seed " << seed << " step " << step << " after " << what;
    }
    // DamagedSectionsLoadRepaired expects this same message when a tier is lost from the saved
    // pools, so its absence here means the loads in the walk found their pools whole.
    EXPECT_FALSE(log.Contains("is still missing")) << "seed " << seed;
    // A set counts different quests, so claiming one quest repeatedly would not satisfy this. It
    // keeps the walk from passing by hardly claiming anything.
    EXPECT_GT(claimed.size(), 5u) << "the walk should get well into the tiers";
  }
}

TEST(QuestManagerTest, ReviewStarTakesTheStarsAndFinishesClamped) {
  QuestWorld w;
  w.quests->NewGameInitData();
  w.Put(0, 201);  // ReviewStar, condition 4
  int completions = 0;
  w.quests->questComplete.Add([&] { ++completions; });
  struct Row { int stars, progress; bool finished; };
  // The rows run in order on one quest with goal 4: 3 stars give progress 3, 5 stars are cut to 4
  // and finish it, and 2 stars afterwards change nothing. Adding the stars up would already reach
  // the goal differently, with 3 + 5.
  for (Row r : {Row{3, 3, false}, Row{5, 4, true}, Row{2, 4, true}}) {
    w.quests->CheckQuest(QuestType::ReviewStar, r.stars);
    EXPECT_EQ(w.slot(0).progressionAmount, r.progress) << r.stars << " stars";
    EXPECT_EQ(w.slot(0).isFinish, r.finished) << r.stars << " stars";
  }
  // Raised by the second row only; a report to a quest that is already finished must not announce
  // it again.
  EXPECT_EQ(completions, 1);
}

TEST(QuestManagerTest, ProgressHooksMatchTypeDishAndProduct) {
  QuestWorld w;
  w.quests->NewGameInitData();
  w.Put(0, 202);  // serve Toast twice
  w.Put(1, 203);  // harvest 5 Wheat
  w.Put(2, 204);  // earn 500
  auto* toast = zeve::AssetDatabase::Get<MenuData>("Toast");
  // A null dish must be ignored, which leaves the single Toast below as the only serving counted.
  w.quests->CheckQuestServeMenu(nullptr);
  w.quests->CheckQuestServeMenu(toast);
  w.quests->CheckQuestHarvest(zeve::AssetDatabase::Get<IngredientData>("Egg"), 5);
  // The right product through the wrong hook: if the quest type were not compared, these 5 Wheat
  // would finish the harvest quest in slot 1.
  w.quests->CheckQuestAnimalCollector(zeve::AssetDatabase::Get<IngredientData>("Wheat"), 5);
  w.quests->CheckQuestHarvest(zeve::AssetDatabase::Get<IngredientData>("Wheat"), 3);
  w.quests->CheckQuest(QuestType::EarnMoney, 450);
  // 450 + 80 is 530, which is cut to the goal of 500.
  w.quests->CheckQuest(QuestType::EarnMoney, 80);
  EXPECT_EQ(w.slot(0).progressionAmount, 1);
  EXPECT_EQ(w.slot(1).progressionAmount, 3) << "only Wheat harvests count";
  EXPECT_EQ(w.slot(2).progressionAmount, 500);
  EXPECT_TRUE(w.slot(2).isFinish);
}

TEST(QuestManagerTest, TierRisesBeforeTheClaimedSlotIsRefilled) {
  QuestWorld w(3);  // three Beginner quests: the pool is dry after the new game
  zeve::LogCapture log;
  w.quests->NewGameInitData();
  // Two of the three Beginner quests are claimed here. The tier is not complete yet, so no new
  // quests enter the pool and both slots stay empty.
  for (int s = 0; s < 2; ++s) {
    w.Finish(s);
    w.quests->CompleteQuest(s);
    EXPECT_EQ(w.slot(s).questID, 0) << "an empty pool leaves the slot empty";
  }
  EXPECT_TRUE(log.Contains("No quest left to draw"));
  EXPECT_EQ(w.quests->currentQuestTier, QuestTier::Beginner);
  w.Finish(2);
  // The third claim completes the tier. If the slot were refilled before the tier rose, the pool
  // would still be dry and slot 2 would end up empty like the other two.
  w.quests->CompleteQuest(2);
  EXPECT_EQ(w.quests->currentQuestTier, QuestTier::VeryEasy);
  // The count belongs to the current tier, so it starts again from zero when the tier rises.
  EXPECT_EQ(w.quests->currentCompletedQuestAmount, 0);
  EXPECT_EQ(w.def(2).questTier, QuestTier::VeryEasy) << "refilled from the tier just reached";
  EXPECT_TRUE(w.slot(2).HasReward());
}

TEST(QuestManagerTest, ClaimPaysTheRewardAndGuardsMissingMoney) {
  QuestWorld w;
  w.quests->NewGameInitData();
  w.Put(0, 301);  // Easy pays no money in this book
  w.Finish(0);
  zeve::LogCapture log;
  // Fetched before the claim, since the slot holds another reward or none afterwards.
  IReward* reward = w.slot(0).Reward();
  ASSERT_NE(reward, nullptr);
  w.quests->CompleteQuest(0);
  EXPECT_TRUE(reward->GetIsUnlock());
  // A tier without a money entry is only logged; the reward is still unlocked and the claim still
  // counts.
  EXPECT_TRUE(log.Contains("No quest money for tier Easy"));
  EXPECT_EQ(w.quests->totalCompletedQuestAmount, 1);
}

TEST(QuestManagerTest, ReRollNeverGivesBackTheSameQuest) {
  QuestWorld w;
  w.quests->NewGameInitData();  // one Beginner quest left in the pool
  // With one quest in the pool, twenty re-rolls in a row can succeed only if the quest given up
  // goes back. It must go back after the draw, or the slot could receive it again.
  for (int i = 0; i < 20; ++i) {
    const int before = w.slot(0).questID;
    ASSERT_TRUE(w.quests->RandomQuestToCurrentQuest(0));
    EXPECT_NE(w.slot(0).questID, before);
  }
  w.quests->questPoolList.clear();
  EXPECT_FALSE(w.quests->RandomQuestToCurrentQuest(0)) << "nothing to draw: the slot stays";
}

// A quest is drawn only while its own tier still has a reward to give; pool entries that name
// no reward are dropped on the way.
TEST(QuestManagerTest, DrawsSkipQuestsWhoseTierHasNoRewardLeft) {
  QuestWorld w;
  w.quests->NewGameInitData();
  // Only 104 can be drawn, because the reward pool of the tier 201 belongs to is emptied next. Of
  // the Beginner entries, 99 and -5 match no reward, so 3 is the one that can be given.
  w.quests->questPoolList = {201, 104};
  w.quests->rewardPoolList[QuestTier::VeryEasy].clear();
  w.quests->rewardPoolList[QuestTier::Beginner] = {99, -5, 3};
  w.quests->NextQuestToCurrentQuest(0);
  EXPECT_EQ(w.slot(0).questID, 104);
  EXPECT_EQ(w.slot(0).reward.name(), "B3");
  const auto& left = w.quests->rewardPoolList[QuestTier::Beginner];
  // Whether 99 and -5 are still there depends on which entries were tried before 3, so only the
  // removal of 3 is checked.
  EXPECT_EQ(std::count(left.begin(), left.end(), 3), 0) << "only entries that name nothing may be left";
  zeve::LogCapture log;
  // Now 201 is the only candidate and its tier has nothing to give, so slot 1 ends empty. The
  // quest that was in the slot does not return to the pool either.
  w.quests->NextQuestToCurrentQuest(1);
  EXPECT_EQ(w.slot(1).questID, 0);
  EXPECT_EQ(w.quests->questPoolList, std::vector<int>{201}) << "kept for when its tier has rewards again";
  EXPECT_TRUE(log.Contains("No quest left to draw"));
}

TEST(QuestManagerTest, BeginnerReviewStarDescriptionFallsBackToTheFirstText) {
  QuestWorld w;
  w.quests->NewGameInitData();
  w.Put(0, 201);
  // Changes the slot's own copy of the definition; the quest book keeps its tier.
  w.quests->currentQuestData[0].questTier = QuestTier::Beginner;  // a designer slip
  w.quests->currentQuest[1] = QuestProgress();
  const auto texts = w.quests->GetCurrentQuestDescription();
  EXPECT_EQ(texts[0].questName.mTerm, "Q/Star0");
  EXPECT_EQ(texts[1].questName.mTerm, "Q/Tips") << "an empty slot reads the CollectTips text";
}

// Damaged or inconsistent quest sections: each loads without throwing and ends consistent.
TEST(QuestManagerTest, DamagedSectionsLoadRepaired) {
  struct Case {
    const char* name;
    void (*damage)(QuestWorld&);
    // An empty text means no particular message is expected, and the log check is skipped.
    const char* logged;
    bool keepsRewards;  // the load hands out no reward that was not given before
  };
  const Case cases[] = {
      {"a pool lacks a tier", [](QuestWorld& w) {
         // The damage goes into a copy that is written to the save alone, so the running manager
         // stays intact until Load reads the key back.
         auto pools = w.quests->rewardPoolList;
         pools.erase(QuestTier::VeryEasy);
         w.saves->SaveData("QuestManager-rewardPoolList", pools);
       }, "VeryEasy is still missing", true},
      {"every reward pool lost", [](QuestWorld& w) {
         w.saves->SaveData("QuestManager-rewardPoolList", std::map<QuestTier, std::vector<int>>());
       }, "Easy is still missing", true},
      {"slots of the wrong type", [](QuestWorld& w) { w.saves->SaveData("QuestManager-currentQuest", std::string("x")); },
       "Quest save key damaged", true},
      {"tier out of range", [](QuestWorld& w) { w.saves->SaveData("QuestManager-currentQuestTier", 42); },
       "Quest save key damaged", true},
      // The emptied slot's reward is neither pooled nor held any more, so it counts as earned.
      {"unknown quest and wild progress", [](QuestWorld& w) {
         auto slots = w.quests->currentQuest;
         slots[0].questID = 999;
         slots[1].progressionAmount = -50;
         w.saves->SaveData("QuestManager-currentQuest", slots);
       }, "holds an unknown quest 999", false},
      {"a slot lost its reward", [](QuestWorld& w) {
         auto slots = w.quests->currentQuest;
         slots[2].reward = nullptr;
         w.saves->SaveData("QuestManager-currentQuest", slots);
       }, "", true},
      {"pool holds a slot's quest and a stray id", [](QuestWorld& w) {
         std::vector<int> pool = w.quests->questPoolList;
         // A quest that is both held and pooled could be drawn a second time, so the load has to
         // take it out of the pool again, along with 555, which is in no tier of the book.
         pool.push_back(w.quests->currentQuest[0].questID);
         pool.push_back(555);
         w.saves->SaveData("QuestManager-questPoolList", pool);
       }, "is held by a slot", true},
  };
  for (const Case& c : cases) {
    QuestWorld w;
    w.quests->NewGameInitData();
    // One claim before saving means a reward has already been given, so the comparison with the
    // unlocked set covers rewards earned as well as rewards wrongly handed out.
    w.Finish(0);
    w.quests->CompleteQuest(0);
    w.quests->Save(false);
    const std::set<std::string> given = w.Unlocked();
    c.damage(w);
    // Starts after the damage is done, so only messages from the load are captured.
    zeve::LogCapture log;
    EXPECT_NO_THROW(w.quests->Load()) << c.name;
    if (*c.logged) {
      EXPECT_TRUE(log.Contains(c.logged)) << c.name;
    }
    if (c.keepsRewards) {
      EXPECT_EQ(w.Unlocked(), given) << c.name;
    }
    // A pool per tier of rewards again, and every held quest is a quest of the book.
    for (const auto& tier : w.data()->initRewardList)
      EXPECT_EQ(w.quests->rewardPoolList.count(tier.key), 1u) << c.name << ": " << QuestTierName(tier.key);
    for (int s = 0; s < 3; ++s)
      if (w.slot(s).questID != 0) {
        EXPECT_NE(w.quests->GetQuestData(w.slot(s).questID), nullptr) << c.name << ": slot " << s;
        // The slot's progress and its definition are kept in separate arrays, so a repaired slot
        // must have the same id in both.
        EXPECT_EQ(w.def(s).questID, w.slot(s).questID) << c.name << ": slot " << s;
      }
    // Every slot is playable again, or empty because nothing is left to draw.
    for (int s = 0; s < 3; ++s)
      EXPECT_TRUE(w.slot(s).HasReward() || (w.slot(s).questID == 0 && w.quests->questPoolList.empty()))
          << c.name << ": slot " << s;
    // Claimed quests are not tracked across a rebuild: only the pools and rewards must add up.
    std::set<int> claimed;
    for (const auto& tier : w.data()->initQuestList)
      for (const QuestData& q : tier.value) {
        const bool pooled = std::count(w.quests->questPoolList.begin(), w.quests->questPoolList.end(), q.questID) > 0;
        const bool held = std::any_of(w.quests->currentQuest.begin(), w.quests->currentQuest.end(),
                                      [&](const QuestProgress& p) { return p.questID == q.questID; });
        // The set is worked out from the loaded state: a quest of the book that is neither pooled
        // nor held is taken as claimed.
        if (!pooled && !held) claimed.insert(q.questID);
      }
    EXPECT_EQ(w.Broken(claimed), "") << c.name;
  }
}

TEST(QuestManagerTest, AllQuestsDoneEmptiesEverythingAndGrantsEveryReward) {
  QuestWorld w;
  w.quests->NewGameInitData();
  zeve::LogCapture log;
  // Sets the total to its maximum while the slots and pool still hold the new game's quests.
  // ClearQuestBug must then treat the game as completed and clear out those leftovers.
  w.quests->totalCompletedQuestAmount = w.quests->maximumQuestAmount;
  w.quests->ClearQuestBug();
  EXPECT_TRUE(log.Contains("All quest is completed"));
  EXPECT_TRUE(log.Contains("There's quest somehow"));
  EXPECT_TRUE(w.quests->questPoolList.empty());
  for (int s = 0; s < 3; ++s) EXPECT_EQ(w.slot(s).questID, 0);
  for (const auto& tier : w.data()->initRewardList)
    for (const auto& r : tier.value) EXPECT_TRUE(dynamic_cast<IReward*>(r.get())->GetIsUnlock()) << r.name();
}

TEST(QuestManagerTest, SellIngredientQuestsAreNeverDrawnButHaveTheirHook) {
  QuestWorld w;
  w.quests->NewGameInitData();
  QuestData sell;
  sell.questID = 399;
  sell.questTier = QuestTier::Easy;
  sell.questType = QuestType::SellIngredient;
  sell.conditionAmount = 10;
  sell.ingredientData = zeve::AssetDatabase::Get<IngredientData>("Egg");
  // Added to the book itself, because AddQuestsToPool reads the tier's quests from there.
  w.data()->initQuestList.Find(QuestTier::Easy)->push_back(sell);
  w.quests->AddQuestsToPool(QuestTier::Easy);
  EXPECT_EQ(std::count(w.quests->questPoolList.begin(), w.quests->questPoolList.end(), 399), 0)
      << "nothing in the game sells ingredients, so such a quest could never finish";
  // Shows that the tier really was added, and 301 only once, so the missing 399 was skipped on
  // purpose.
  EXPECT_EQ(std::count(w.quests->questPoolList.begin(), w.quests->questPoolList.end(), 301), 1);
  // Placed by hand since a draw never yields it. Definition and progress are both set, with the
  // same id.
  w.quests->currentQuestData[1] = sell;
  w.quests->currentQuest[1] = QuestProgress();
  w.quests->currentQuest[1].questID = 399;
  // The wrong product must not count: 5 Wheat are ignored and 5 Eggs give 5 of 10, not a finished
  // quest.
  w.quests->CheckSellIngredient(zeve::AssetDatabase::Get<IngredientData>("Wheat"), 5);
  w.quests->CheckSellIngredient(zeve::AssetDatabase::Get<IngredientData>("Egg"), 5);
  EXPECT_EQ(w.slot(1).progressionAmount, 5);
}

// Each of the three saved slots is held to its quest definition on load.
TEST(QuestManagerTest, EverySavedSlotIsCheckedOnLoad) {
  struct Damage {
    const char* name;
    void (*apply)(QuestWorld&, QuestProgress&);
  };
  const Damage damages[] = {
      {"unknown quest", [](QuestWorld&, QuestProgress& p) { p.questID = 999; }},
      {"progress past the goal", [](QuestWorld&, QuestProgress& p) { p.progressionAmount = 1000; }},
      {"progress below zero", [](QuestWorld&, QuestProgress& p) { p.progressionAmount = -3; }},
      {"a reward of another tier", [](QuestWorld& w, QuestProgress& p) {
         // A real reward, but from Easy, while a new game deals Beginner quests; it therefore has
         // to be rejected by tier and not because it is unknown.
         p.reward = (*w.data()->initRewardList.Find(QuestTier::Easy))[0];
       }},
  };
  for (int slot = 0; slot < QuestManager::kSlotCount; ++slot)
    for (const Damage& d : damages) {
      SCOPED_TRACE(testing::Message() << d.name << " in slot " << slot);
      // A new world for each pairing of slot and damage, so one repair cannot hide the next.
      QuestWorld w;
      w.quests->NewGameInitData();
      w.quests->Save(false);
      auto slots = w.quests->currentQuest;
      d.apply(w, slots[static_cast<size_t>(slot)]);
      w.saves->SaveData("QuestManager-currentQuest", slots);
      w.quests->Load();
      const QuestProgress& p = w.slot(slot);
      if (p.questID == 0) continue;  // emptied, with nothing left to draw
      ASSERT_NE(w.quests->GetQuestData(p.questID), nullptr);
      EXPECT_EQ(w.def(slot).questID, p.questID);
      EXPECT_GE(p.progressionAmount, 0);
      EXPECT_LE(p.progressionAmount, w.def(slot).conditionAmount);
      // A negative index would mean the reward is not in the list of the quest's tier.
      EXPECT_GE(w.quests->GetIndexFromReward(w.def(slot).questTier, p.Reward()), 0) << "the reward is one of its tier";
    }
}

// The quest achievements are tested the moment a quest is claimed, not at the next load.
TEST(QuestManagerTest, ClaimingAQuestTestsTheQuestAchievementsAtOnce) {
  QuestWorld w(4, R"({"assets": [
    {"type": "QuestAchievementDataSO", "name": "OneQuest", "fields": {"minimumQuest": 1}},
    {"type": "QuestAchievementDataSO", "name": "TwoQuests", "fields": {"minimumQuest": 2}}]})");
  zeve::GameObject& go = w.world.Create("Achievements");
  // Inactive until the table is filled, so the component does not start with an empty one.
  go.SetActive(false);
  auto& achievements = go.AddComponent<AchievementManager>();
  AchievementManager::AchievementList quest;
  for (const char* name : {"OneQuest", "TwoQuests"}) quest.emplace_back(std::string(name));
  achievements.achievementDataTable = {{AchievementManager::AchievementType::Quest, quest}};
  go.SetActive(true);
  auto reached = [](const char* name) { return zeve::AssetDatabase::Get<Tessarets::Achievement::AchievementDataSO>(name)->isUnlocked; };
  w.quests->NewGameInitData();
  struct Step { int slot; bool one, two; };
  // The first claim reaches the minimum of 1 but not 2, and the second reaches both. There is no
  // load in between, so the claim itself must run the test.
  for (Step s : {Step{0, true, false}, Step{1, true, true}}) {
    w.Finish(s.slot);
    w.quests->CompleteQuest(s.slot);
    EXPECT_EQ(reached("OneQuest"), s.one) << "after claiming slot " << s.slot;
    EXPECT_EQ(reached("TwoQuests"), s.two) << "after claiming slot " << s.slot;
  }
}

// The designer's extra furniture kinds and tile styles are unlocked by every new game and load.
TEST(QuestManagerTest, ExtraFurnitureAndStylesUnlockAtNewGameAndLoad) {
  QuestWorld w(4, R"({"assets": [
    {"type": "FloorDecorationSO", "name": "Lamp", "fields": {}},
    {"type": "TileBaseSO", "name": "Marble", "fields": {}}]})");
  auto* lamp = zeve::AssetDatabase::Get<Tessarets::FurnitureData::FurnitureBaseSO>("Lamp");
  auto* marble = zeve::AssetDatabase::Get<Tessarets::LevelData::TileBaseSO>("Marble");
  w.quests->AdditionalFurnitureToUnlock = {lamp};
  w.quests->AdditionalLevelToUnlock = {marble};
  struct Row { const char* what; void (*run)(QuestManager&); };
  const Row rows[] = {{"new game", [](QuestManager& q) { q.NewGameInitData(); }},
                      {"load", [](QuestManager& q) { q.Load(); }}};
  for (const Row& r : rows) {
    // The flags sit on the assets and outlast a run, so they are cleared before each row;
    // otherwise the load would pass on what the new game unlocked.
    lamp->isUnlock = marble->isUnlock = false;
    r.run(*w.quests);
    EXPECT_TRUE(lamp->isUnlock) << r.what;
    EXPECT_TRUE(marble->isUnlock) << r.what;
    // Gives the load row a saved game to read, which is why the new game row comes first.
    w.quests->Save(false);
  }
}

}  // namespace

// Counts from a slot are kept within the game's number of quests (a warning names the key), so
// the next claim counts on instead of overflowing.
TEST(QuestManagerTest, LoadedCountsStayWithinTheQuestsAndTheNextClaimCounts) {
  // INT_MIN and -1 must come back as 0 and INT_MAX as the number of quests. Left at INT_MAX, the
  // next claim's increment would overflow a signed int.
  for (int stored : {INT_MIN, -1, INT_MAX}) {
    SCOPED_TRACE(stored);
    QuestWorld w;
    w.quests->NewGameInitData();
    w.quests->Save(false);
    w.saves->SaveData("QuestManager-currentCompletedQuestAmount", stored);
    w.saves->SaveData("QuestManager-totalCompletedQuestAmount", stored);
    zeve::LogCapture log;
    w.quests->Load();
    const int most = w.quests->maximumQuestAmount;
    EXPECT_EQ(w.quests->totalCompletedQuestAmount, stored < 0 ? 0 : most);
    // Only the range is checked for the current tier's count, while the total above has an exact
    // expected value.
    EXPECT_LE(w.quests->currentCompletedQuestAmount, most);
    EXPECT_GE(w.quests->currentCompletedQuestAmount, 0);
    EXPECT_EQ(log.Count("\"QuestManager-totalCompletedQuestAmount\" held"), 1);
    EXPECT_EQ(log.Count("\"QuestManager-currentCompletedQuestAmount\" held"), 1);
    // In the INT_MAX case the total is already at its maximum here, so this claim must not push it
    // any higher.
    w.Finish(0);
    w.quests->CompleteQuest(0);
    EXPECT_LE(w.quests->totalCompletedQuestAmount, most);
  }
}
