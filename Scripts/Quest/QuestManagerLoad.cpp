// The quest section of the save file. What is read back is outside input: every value is
// checked against the quest definitions, and a section that does not add up is rebuilt from the
// rewards' unlock flags instead of failing the load (which would cost the player the whole save).
#include <algorithm>

#include "Engine/Core/Log.h"
#include "Scripts/Quest/QuestManager.h"
#include "Scripts/Save/LoadedNumber.h"
#include "Scripts/Save/SaveKeys.h"
#include "Scripts/Save/SaveSystem.h"

namespace {
// The keys are part of the save format: a renamed key no longer finds what older saves stored
// under it.
constexpr const char* kTierKey = "{0}-currentQuestTier";
constexpr const char* kCurrentCountKey = "{0}-currentCompletedQuestAmount";
constexpr const char* kTotalCountKey = "{0}-totalCompletedQuestAmount";
constexpr const char* kSlotsKey = "{0}-currentQuest";
constexpr const char* kQuestPoolKey = "{0}-questPoolList";
constexpr const char* kRewardPoolKey = "{0}-rewardPoolList";

std::string TierText(QuestTier tier) { return std::string(QuestTierName(tier)); }
}  // namespace

// The slots' definitions are not written. CheckLoadedSlots looks them up again by quest ID, so a
// changed definition also applies to a running quest.
void QuestManager::Save(bool /*isAutoSave*/) {
  Save::SaveSystem* saves = Save::SaveSystem::Instance;
  if (!saves) return;
  saves->SaveData(Save::SaveKeys::For(kTierKey, *this), currentQuestTier);
  saves->SaveData(Save::SaveKeys::For(kCurrentCountKey, *this), currentCompletedQuestAmount);
  saves->SaveData(Save::SaveKeys::For(kTotalCountKey, *this), totalCompletedQuestAmount);
  saves->SaveData(Save::SaveKeys::For(kSlotsKey, *this), currentQuest);
  saves->SaveData(Save::SaveKeys::For(kQuestPoolKey, *this), questPoolList);
  saves->SaveData(Save::SaveKeys::For(kRewardPoolKey, *this), rewardPoolList);
}

namespace {
// Turns an exception from one key into false, so the remaining keys are still read. The value may
// then be unusable, which is why Load answers false with a rebuild that resets all of this state.
template <class T>
bool ReadKey(Save::SaveSystem& saves, const std::string& key, T& value) {
  try {
    saves.LoadData(key, value);
    return true;
  } catch (const std::exception& e) {
    zeve::Log::Error(std::string("Quest save key damaged, the quests are rebuilt: ") + e.what());
    return false;
  }
}
}  // namespace

bool QuestManager::LoadSaved() {
  Save::SaveSystem* saves = Save::SaveSystem::Instance;
  // Without a save system nothing is read and the state stays as it was. This does not count as
  // damage, so no rebuild follows.
  if (!saves) return true;
  bool ok = true;
  // &= does not short-circuit, so every key is read and logged even after one has failed.
  ok &= ReadKey(*saves, Save::SaveKeys::For(kTierKey, *this), currentQuestTier);
  ok &= ReadKey(*saves, Save::SaveKeys::For(kCurrentCountKey, *this), currentCompletedQuestAmount);
  ok &= ReadKey(*saves, Save::SaveKeys::For(kTotalCountKey, *this), totalCompletedQuestAmount);
  ok &= ReadKey(*saves, Save::SaveKeys::For(kSlotsKey, *this), currentQuest);
  // Claims since the tier was reached never outnumber the game's quests.
  const int most = std::max(maximumQuestAmount, 0);
  totalCompletedQuestAmount = Save::KeepInRange(Save::SaveKeys::For(kTotalCountKey, *this), totalCompletedQuestAmount, 0, most);
  currentCompletedQuestAmount = Save::KeepInRange(Save::SaveKeys::For(kCurrentCountKey, *this), currentCompletedQuestAmount, 0, most);
  // Must run before the pools are checked, because CheckLoadedPools drops the IDs that the slots
  // hold.
  CheckLoadedSlots();
  ok &= ReadKey(*saves, Save::SaveKeys::For(kQuestPoolKey, *this), questPoolList);
  ok &= ReadKey(*saves, Save::SaveKeys::For(kRewardPoolKey, *this), rewardPoolList);
  CheckLoadedPools();
  return ok;
}

// The file is outside input: a slot keeps only what its quest definition allows.
void QuestManager::CheckLoadedSlots() {
  for (int slot = 0; slot < kSlotCount; ++slot) {
    QuestProgress& p = currentQuest[static_cast<size_t>(slot)];
    const QuestData* quest = GetQuestData(p.questID);
    bool repeated = false;
    // Compares with earlier slots only, so the first slot holding an ID keeps it and later ones
    // are emptied.
    for (int other = 0; other < slot; ++other) repeated |= p.questID != 0 && currentQuest[static_cast<size_t>(other)].questID == p.questID;
    if (p.questID != 0 && (!quest || repeated)) {
      zeve::Log::Error("Saved quest slot " + std::to_string(slot) + " holds " + (repeated ? "a repeated" : "an unknown") +
                       " quest " + std::to_string(p.questID) + "; it is emptied");
      EmptySlot(slot);
      continue;
    }
    // Slots are restored from the asset here, since the save holds just the quest ID and the
    // progress.
    const QuestData copy = quest ? *quest : QuestData();
    currentQuestData[static_cast<size_t>(slot)] = copy;
    if (p.questID == 0) {
      // An empty slot must not carry a reward or progress; leftovers of a former quest are
      // cleared.
      if (!p.reward.empty() || p.progressionAmount != 0 || p.isFinish) EmptySlot(slot);
      continue;
    }
    // Never below 0, so the range given to the clamp below stays valid.
    const int condition = std::max(copy.conditionAmount, 0);
    if (p.progressionAmount < 0 || p.progressionAmount > condition) {
      zeve::Log::Error("Saved quest slot " + std::to_string(slot) + " progress " + std::to_string(p.progressionAmount) +
                       " is outside 0.." + std::to_string(condition));
      p.progressionAmount = std::clamp(p.progressionAmount, 0, condition);
    }
    // Covers a condition lowered since the save: 25 saved against a condition of 20 becomes 20 and
    // finished. The other way round, a slot saved as finished at 12 of 20 stays finished and is
    // raised to 20.
    p.isFinish = p.isFinish || p.progressionAmount >= condition;
    if (p.isFinish) p.progressionAmount = condition;
    if (!p.reward.empty() && GetIndexFromReward(copy.questTier, p.Reward()) < 0) {
      zeve::Log::Error("Saved quest slot " + std::to_string(slot) + " reward " + p.reward.name() +
                       " is not a reward of tier " + TierText(copy.questTier) + "; the slot is re-rolled");
      // The quest stays for now; a slot with a quest but no reward is what step 4 of Load looks
      // for.
      p.reward = nullptr;
    }
  }
}

// Expects checked slots. Repeated entries pass through here and are removed later by
// ClearQuestBug.
void QuestManager::CheckLoadedPools() {
  std::vector<int> kept;
  for (int id : questPoolList) {
    const bool held = std::any_of(currentQuest.begin(), currentQuest.end(), [&](const QuestProgress& p) { return p.questID == id; });
    if (!GetQuestData(id) || held) {
      zeve::Log::Error("Saved quest pool entry " + std::to_string(id) + (held ? " is held by a slot" : " is no quest") +
                       "; dropped");
      continue;
    }
    kept.push_back(id);
  }
  questPoolList = std::move(kept);
  for (auto it = rewardPoolList.begin(); it != rewardPoolList.end();) {
    if (!RewardsOf(it->first)) {
      zeve::Log::Error("Saved reward pool of tier " + TierText(it->first) + " has no rewards; dropped");
      // erase returns the next entry, so the iterator is not advanced again on this path.
      it = rewardPoolList.erase(it);
      continue;
    }
    const size_t before = it->second.size();
    // -1 is let through without an error message, and ClearQuestBug removes it at the end of the
    // load.
    std::erase_if(it->second, [&](int e) { return e != -1 && !IsRewardIndex(it->first, e); });
    if (it->second.size() != before)
      zeve::Log::Error("Saved reward pool of tier " + TierText(it->first) + " named rewards it does not have; dropped");
    ++it;
  }
}

void QuestManager::Load() {
  const QuestDataSO* data = questDataSo.get();
  if (!data) {
    zeve::Log::Error("QuestManager has no quest data: quests not loaded");
    return;
  }
  // 1-3: tier, counters, slots with their definitions, pools.
  if (!LoadSaved()) {
    // The rebuild resets counters, pools and slots and draws new quests, so steps 4 to 6 have
    // nothing left to check.
    FixBugQuestListAndAddQuestAgain();
  } else {
    // 4: a slot with a quest but no reward draws again.
    for (int slot = 0; slot < kSlotCount; ++slot) {
      const QuestProgress& p = currentQuest[static_cast<size_t>(slot)];
      // Such a slot has no reward to put back, so only its quest returns to the pool before the
      // new one is drawn. A failure is logged and the load goes on.
      if (p.questID != 0 && !p.HasReward() && !RandomQuestToCurrentQuest(slot))
        zeve::Log::Error("RandomQuestToCurrentQuest Failed");
    }
    // 5: a pool per tier of rewards.
    if (rewardPoolList.size() != data->initRewardList.size()) {
      // Pools of tiers without rewards were dropped in CheckLoadedPools, so different sizes mean
      // that a tier with rewards has no pool.
      bool missing = false;
      for (const auto& tier : data->initRewardList) {
        if (rewardPoolList.count(tier.key)) continue;
        zeve::Log::Error(TierText(tier.key) + " is still missing");
        missing = true;
      }
      if (missing) FixBugQuestListAndAddQuestAgain();
      for (QuestTier extra : {QuestTier::Extra01, QuestTier::Extra02, QuestTier::Extra03}) {
        const auto* rewards = RewardsOf(extra);
        if (!rewards || rewardPoolList.count(extra)) continue;
        zeve::Log::Error(TierText(extra) + " is missing. Adding quest to pool list");
        std::vector<int>& pool = rewardPoolList[extra];
        for (size_t i = 0; i < rewards->size(); ++i) pool.push_back(static_cast<int>(i));
      }
    }
    // 6: a quest that lost its reward well before the end means the pools cannot be trusted. An
    // empty slot is no sign of that (the pool may have run dry); step 7 refills it.
    if (totalCompletedQuestAmount < maximumQuestAmount - 2) {
      // With a maximumQuestAmount of 40, this runs up to a total of 37. It catches slots whose
      // re-roll in step 4 found no other quest.
      bool lost = false;
      for (int slot = 0; slot < kSlotCount; ++slot) {
        const QuestProgress& p = currentQuest[static_cast<size_t>(slot)];
        if (p.questID == 0 || p.HasReward()) continue;
        zeve::Log::Error("Missing Current Quest?[" + std::to_string(slot) + "] : True");
        lost = true;
      }
      if (lost) FixBugQuestListAndAddQuestAgain();
    }
  }
  // 7: refill empty slots.
  if (std::any_of(currentQuest.begin(), currentQuest.end(), [](const QuestProgress& p) { return p.questID == 0; })) {
    // The loaded count may already reach the stage of the next tier. Opening it first lets the
    // empty slots draw from its quests.
    CheckTierUp();
    for (int slot = 0; slot < kSlotCount; ++slot)
      if (currentQuest[static_cast<size_t>(slot)].questID == 0) NextQuestToCurrentQuest(slot);
  }
  // The last three steps keep this order: the pools are cleaned once the slots are filled, and
  // only then does step 9 compare both with the reward lists.
  ClearQuestBug();        // 8
  ClaimUnheldRewards();   // 9
  AddExtraFurnitureAndLevel();  // 10
}

// A reward neither pooled nor held was earned: its unlock is applied again.
void QuestManager::ClaimUnheldRewards() {
  // If a tier has rewards 0 to 4, its pool is {1, 3} and a slot holds 2, then 0 and 4 are claimed.
  // A tier without a pool would count as earned except for what slots hold, so step 5 has to come
  // first.
  const QuestDataSO* data = questDataSo.get();
  if (!data) return;
  for (const auto& tier : data->initRewardList) {
    auto pool = rewardPoolList.find(tier.key);
    for (size_t i = 0; i < tier.value.size(); ++i) {
      const int index = static_cast<int>(i);
      if (pool != rewardPoolList.end() && std::find(pool->second.begin(), pool->second.end(), index) != pool->second.end())
        continue;
      // The tier is compared as well as the index, because a position means something only within
      // its own tier's list.
      bool held = false;
      for (int slot = 0; slot < kSlotCount; ++slot)
        held |= currentQuest[static_cast<size_t>(slot)].questID != 0 &&
                currentQuestData[static_cast<size_t>(slot)].questTier == tier.key &&
                GetIndexFromReward(tier.key, currentQuest[static_cast<size_t>(slot)].Reward()) == index;
      if (held) continue;
      if (auto* r = dynamic_cast<IReward*>(tier.value[i].get())) r->ClaimReward(false);
    }
  }
}
