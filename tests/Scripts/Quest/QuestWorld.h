/*
 * Builds a small quest setup whose every id and reward is known, and drives the quest manager
 * through it. QuestAssets produces the asset JSON, the QuestWorld constructor loads it and hands
 * it to the manager, and Put and Finish bring single slots into a chosen state. Broken then checks
 * that no quest or reward was lost or doubled. The helpers change the manager's pools and slots
 * directly, so a quest or reward moved into a slot must also leave its pool.
 */
#pragma once
// A small quest book: three tiers of quests with tile styles as rewards (one per quest), a dish
// and two farm products, the quest manager and an in-memory save file to save and load through.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/Data/AssetDatabase.h"
#include "Engine/Save/ZSV.h"
#include "Scripts/Quest/QuestManager.h"
#include "Scripts/Save/SaveSystem.h"
#include "support/TestWorld.h"

namespace questtest {

// Beginner 101-104, VeryEasy 201-204, Easy 301-303; VeryEasy opens after 3 claims, Easy after 2.
inline std::string QuestAssets(int beginnerQuests = 4) {
  // Quests and rewards grow in the same loop, so the tier has one reward per quest: beginnerQuests
  // = 2 gives ids 101 and 102 with "B0" and "B1". Keep it at 4 or less, as the tile list below
  // defines no Beginner style after B3.
  std::string beginner;
  const char* kinds[] = {"CollectTips", "ServeFood", "EarnMoney", "CleanUpTable"};
  std::string beginnerRewards;
  for (int i = 0; i < beginnerQuests; ++i) {
    beginner += std::string(i ? "," : "") + R"({"questID": )" + std::to_string(101 + i) +
                R"(, "questTier": "Beginner", "questType": ")" + kinds[i % 4] + R"(", "conditionAmount": 10})";
    beginnerRewards += std::string(i ? "," : "") + "\"B" + std::to_string(i) + "\"";
  }
  std::string tiles;
  // Each tile entry ends in a comma, which is valid JSON only because the Wheat entry follows in
  // the same array.
  for (const char* n : {"B0", "B1", "B2", "B3", "V0", "V1", "V2", "V3", "E0", "E1", "E2"})
    tiles += std::string(R"({"type": "TileBaseSO", "name": ")") + n + R"(", "fields": {}},)";
  // Only CollectTips and ReviewStar have descriptions and Easy has no money reward, so code that
  // reads these lists also meets keys that are absent.
  return R"({"assets": [)" + tiles + R"(
  {"type": "IngredientData", "name": "Wheat", "fields": {}},
  {"type": "IngredientData", "name": "Egg", "fields": {}},
  {"type": "MenuData", "name": "Toast", "fields": {"menuID": 7}},
  {"type": "QuestDataSO", "name": "Quests", "fields": {
    "questTierStage": [3, 2, 2, 2, 2, 2, 2, 2],
    "initQuestList": [
      {"key": "Beginner", "value": [)" + beginner + R"(]},
      {"key": "VeryEasy", "value": [
        {"questID": 201, "questTier": "VeryEasy", "questType": "ReviewStar", "conditionAmount": 4},
        {"questID": 202, "questTier": "VeryEasy", "questType": "ServeMenu", "conditionAmount": 2, "menuData": "Toast", "menuID": 7},
        {"questID": 203, "questTier": "VeryEasy", "questType": "Harvest", "conditionAmount": 5, "ingredientData": "Wheat"},
        {"questID": 204, "questTier": "VeryEasy", "questType": "EarnMoney", "conditionAmount": 500}]},
      {"key": "Easy", "value": [
        {"questID": 301, "questTier": "Easy", "questType": "AnimalCollector", "conditionAmount": 3, "ingredientData": "Egg"},
        {"questID": 302, "questTier": "Easy", "questType": "ReviewStar", "conditionAmount": 5},
        {"questID": 303, "questTier": "Easy", "questType": "ServeFood", "conditionAmount": 6}]}],
    "initQuestDescriptionList": [
      {"key": "CollectTips", "value": [{"questName": "Q/Tips", "questDetail": "Q/Tips/D"}]},
      {"key": "ReviewStar", "value": [{"questName": "Q/Star0", "questDetail": "Q/Star0/D"},
                                      {"questName": "Q/Star1", "questDetail": "Q/Star1/D"}]}],
    "initRewardList": [
      {"key": "Beginner", "value": [)" + beginnerRewards + R"(]},
      {"key": "VeryEasy", "value": ["V0", "V1", "V2", "V3"]},
      {"key": "Easy", "value": ["E0", "E1", "E2"]}],
    "initMoneyRewardList": [{"key": "Beginner", "value": 100}, {"key": "VeryEasy", "value": 200}]
  }}
]})";
}

class QuestWorld : public zeve::test::TestWorld {
 public:
  // extraAssets: more assets loaded with the quest book.
  explicit QuestWorld(int beginnerQuests = 4, const char* extraAssets = nullptr) {
    DataFolder().Catalogue("quests", QuestAssets(beginnerQuests).c_str());
    if (extraAssets) Catalogue("extra", extraAssets);
    saves = &Manager<Save::SaveSystem>();
    saves->saveSettings = zeve::zsv::SaveSettings("QuestTest.zsv", "tulipbox");
    quests = &Manager<QuestManager>();
    // data() finds the asset by the name "Quests", so the catalogue has to be loaded before this
    // line.
    quests->questDataSo = data();
    quests->maximumQuestAmount = data()->QuestCount();
    // The first step comes last, so that code run by it finds the quest data and the save settings
    // in place.
    Step();
  }

  QuestDataSO* data() const { return zeve::AssetDatabase::Get<QuestDataSO>("Quests"); }
  // slot(i) and def(i) are two halves of one quest, its progress and its definition, kept in
  // parallel arrays. Writing one without the other leaves them describing different quests.
  QuestProgress& slot(int i) { return quests->currentQuest[static_cast<size_t>(i)]; }
  const QuestData& def(int i) { return quests->currentQuestData[static_cast<size_t>(i)]; }
  // Puts quest id into slot i with a reward of its tier (what was there is dropped).
  void Put(int i, int id) {
    // A failed assertion leaves only Put, not the calling test. The quest and reward that were in
    // the slot do not go back to their pools, so Broken reports them afterwards unless they were
    // claimed.
    const QuestData* q = quests->GetQuestData(id);
    ASSERT_NE(q, nullptr);
    slot(i) = QuestProgress();
    slot(i).questID = id;
    quests->currentQuestData[static_cast<size_t>(i)] = *q;
    std::vector<int>& pool = quests->rewardPoolList[q->questTier];
    ASSERT_FALSE(pool.empty());
    // The pool holds indices into the tier's reward list, not rewards. With a VeryEasy pool of [2,
    // 0] the slot gets "V2" and [0] remains, so the front must be read before it is erased.
    slot(i).reward = (*data()->initRewardList.Find(q->questTier))[static_cast<size_t>(pool.front())];
    pool.erase(pool.begin());
    // Does nothing when the id is not pooled, as for a quest of a tier that is not open yet.
    std::erase(quests->questPoolList, id);
  }
  void SaveAndLoad() {
    quests->Save(false);
    quests->Load();
  }
  // Finishes slot i through its own hook.
  void Finish(int i) {
    // Brings the quest to its condition but does not claim it. A served dish counts one per call,
    // so quest 202 needs two calls with Toast, while the other hooks take the whole amount: quest
    // 203 is one call with Wheat and 5.
    const QuestData& q = def(i);
    switch (q.questType) {
      case QuestType::ServeMenu:
        for (int n = 0; n < q.conditionAmount; ++n) quests->CheckQuestServeMenu(q.menuData.get());
        break;
      case QuestType::Harvest: quests->CheckQuestHarvest(q.ingredientData.get(), q.conditionAmount); break;
      case QuestType::AnimalCollector: quests->CheckQuestAnimalCollector(q.ingredientData.get(), q.conditionAmount); break;
      default: quests->CheckQuest(q.questType, q.conditionAmount); break;
    }
  }

  // The names of the rewards given so far.
  std::set<std::string> Unlocked() const {
    // Read from the reward assets themselves, so the answer does not depend on what the manager's
    // lists say.
    std::set<std::string> names;
    for (const auto& tier : data()->initRewardList)
      for (const auto& reward : tier.value)
        if (dynamic_cast<IReward*>(reward.get())->GetIsUnlock()) names.insert(reward.name());
    return names;
  }

  // The state every operation keeps; "" when it holds, else what broke.
  std::string Broken(const std::set<int>& claimed) {
    // A multiset keeps duplicates, so an id that is both pooled and in a slot counts as 2 and is
    // caught. Id 0 marks an empty slot and is left out, or two empty slots would look like a
    // double.
    std::multiset<int> seen(quests->questPoolList.begin(), quests->questPoolList.end());
    for (const auto& s : quests->currentQuest)
      if (s.questID != 0) seen.insert(s.questID);
    for (int id : seen)
      if (seen.count(id) > 1) return "quest " + std::to_string(id) + " is pooled or held twice";
    for (const auto& tier : data()->initQuestList) {
      // Quests of tiers above the current one are not expected anywhere yet. The comparison relies
      // on the QuestTier values rising in the order the tiers open.
      if (static_cast<int>(tier.key) > static_cast<int>(quests->currentQuestTier)) continue;
      for (const QuestData& q : tier.value)
        if (!seen.count(q.questID) && !claimed.count(q.questID))
          return "quest " + std::to_string(q.questID) + " is neither pooled, held nor claimed";
    }
    for (int id : claimed)
      if (seen.count(id)) return "claimed quest " + std::to_string(id) + " came back";
    // Each reward must be in exactly one of three places: its pool, a slot, or unlocked. A claimed
    // V1 counts 0 + 0 + 1 = 1; if the claim left it in the slot too, the sum would be 2. Unlike
    // quests, rewards of tiers not yet open are counted as well, so their pools must be filled
    // from the start.
    for (const auto& tier : data()->initRewardList) {
      const auto pool = quests->rewardPoolList.find(tier.key);
      for (size_t i = 0; i < tier.value.size(); ++i) {
        int places = 0;
        if (pool != quests->rewardPoolList.end())
          places += static_cast<int>(std::count(pool->second.begin(), pool->second.end(), static_cast<int>(i)));
        for (int s = 0; s < QuestManager::kSlotCount; ++s)
          places += slot(s).questID != 0 && def(s).questTier == tier.key &&
                    quests->GetIndexFromReward(tier.key, slot(s).Reward()) == static_cast<int>(i);
        places += dynamic_cast<IReward*>(tier.value[i].get())->GetIsUnlock();
        if (places != 1)
          return "reward " + tier.value[i].name() + " is in " + std::to_string(places) + " places, not exactly one";
      }
    }
    // The upper bound is included, since a finished quest stands at its condition, such as 10 of
    // 10. Empty slots are checked too.
    for (int s = 0; s < QuestManager::kSlotCount; ++s)
      if (slot(s).progressionAmount < 0 || slot(s).progressionAmount > def(s).conditionAmount)
        return "slot " + std::to_string(s) + " progress is out of range";
    return "";
  }

  Save::SaveSystem* saves = nullptr;
  QuestManager* quests = nullptr;
};

}  // namespace questtest
