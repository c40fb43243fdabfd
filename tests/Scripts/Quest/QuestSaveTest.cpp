// A save with quests under way and achievements reached, its quest section damaged by hand:
// the next run loads it with the quests rebuilt and everything else as it was saved.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Engine/Data/AssetDatabase.h"
#include "Scripts/Quest/QuestManager.h"
#include "Scripts/Tessarets/Achievement/AchievementDataSO.h"
#include "Scripts/Tessarets/Achievement/AchievementManager.h"
#include "tests/Scripts/Quest/QuestWorld.h"
#include "tests/Scripts/Save/SaveTestWorld.h"

namespace {

TEST(QuestSaveTest, DamagedQuestSectionIsRebuiltAndNothingElseIsLost) {
  savetest::SaveWorld w;
  auto assets = nlohmann::json::parse(questtest::QuestAssets());
  assets["assets"].push_back({{"type", "NormalAchievemenetDataSO"}, {"name", "FirstGift"}, {"fields", nlohmann::json::object()}});
  ASSERT_EQ(zeve::AssetDatabase::LoadJson(assets), 0);
  QuestManager* quests = nullptr;
  AchievementManager* achievements = nullptr;
  auto setup = [&] {
    zeve::GameObject& go = w.saves->gameObject();
    quests = &go.AddComponent<QuestManager>();
    quests->questDataSo = zeve::AssetDatabase::Get<QuestDataSO>("Quests");
    quests->maximumQuestAmount = quests->questDataSo->QuestCount();
    achievements = &go.AddComponent<AchievementManager>();
    achievements->achievementDataTable = {
        {AchievementManager::AchievementType::Sent, {zeve::DataAssetRef<Tessarets::Achievement::AchievementDataSO>("FirstGift")}}};
    w.saves->saveDic.push_back({Save::SaveName::QuestManager, Save::SaveSectionRef(quests)});
    w.saves->saveDic.push_back({Save::SaveName::AchievementManager, Save::SaveSectionRef(achievements)});
  };
  w.Start(setup);
  quests->NewGameInitData();
  achievements->NewGameInitData();
  // Play a little: one quest claimed, one half done, a gift sent.
  const QuestData first = quests->currentQuestData[0];
  quests->CheckQuest(first.questType, first.conditionAmount);
  quests->CompleteQuest(0);
  const QuestData second = quests->currentQuestData[1];
  quests->CheckQuest(second.questType, 1);
  achievements->updateAchievement.Invoke(AchievementManager::AchievementType::Sent, {});
  w.money->value = 77;
  w.saves->Save(false);

  // Someone edits the file: the reward pools become a word.
  zeve::zsv::SaveSettings file(Save::SaveSystem::GetSaveFileName(0), "tulipbox");
  zeve::ZSV::RemoveCachedFile(file);
  zeve::ZSV::CacheFile(file);
  zeve::ZSV::Save("QuestManager-rewardPoolList", std::string("lots"), file);
  zeve::ZSV::StoreCachedFile(file);
  zeve::ZSV::RemoveCachedFile(file);

  auto* gift = zeve::AssetDatabase::Get<Tessarets::Achievement::AchievementDataSO>("FirstGift");
  gift->isUnlocked = false;  // a new run of the game knows nothing yet
  zeve::LogCapture log;
  w.Start(setup);
  EXPECT_TRUE(log.Contains("Quest save key damaged"));
  EXPECT_FALSE(log.Contains("Load failed")) << "the quest section never fails the load";
  EXPECT_EQ(w.money->value, 77) << "the other sections load as saved";
  EXPECT_TRUE(gift->isUnlocked) << "reached achievements come back from the slot";
  EXPECT_EQ(quests->totalCompletedQuestAmount, 1) << "rebuilt from the one reward given";
  for (int s = 0; s < 3; ++s) {
    EXPECT_NE(quests->currentQuest[static_cast<size_t>(s)].questID, 0) << s;
    EXPECT_TRUE(quests->currentQuest[static_cast<size_t>(s)].HasReward()) << s;
  }
  EXPECT_EQ(zeve::ZSV::Load("savetest.CounterSection-money", 0, w.saves->saveSettings), 77);
}

}  // namespace
