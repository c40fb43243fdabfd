/*
 * Runs three quest slots from two sets of pools: quest IDs, and per tier the positions of rewards
 * still to give. A slot is filled in a fixed order: DrawQuestPosition picks a quest that can still
 * be rewarded, FillSlot copies its definition, and TakeReward reads the tier from that copy and
 * takes quest and reward out of their pools. Game events reach the slots through the CheckQuest
 * hooks and Advance; CompleteQuest pays a finished slot, may open the next tier and refills.
 * ClearQuestBug repairs the pools, and FixBugQuestListAndAddQuestAgain rebuilds the state from the
 * unlock flags.
 */
#include "Scripts/Quest/QuestManager.h"

#include <algorithm>
#include <climits>
#include <unordered_set>

#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Scripts/Inventory/InventoryManager.h"
#include "Scripts/Inventory/MenuManager.h"
#include "Scripts/Save/SaveKeys.h"
#include "Scripts/Save/SaveSystem.h"
#include "Scripts/Tessarets/Achievement/AchievementManager.h"
#include "Scripts/Tessarets/FurnitureData/FurnitureBaseSO.h"
#include "Scripts/Tessarets/LevelData/TileBaseSO.h"
#include "Scripts/UI/Phone/UIPhone.h"
#include "Scripts/UI/Phone/Tutorial/UITutorial.h"
#include "Scripts/Utilities/Helper/Saturating.h"

ZEVE_REGISTER_COMPONENT(QuestManager);

namespace {

std::string TierText(QuestTier tier) { return std::string(QuestTierName(tier)); }

// The result is used directly as an index, so callers rule out an empty list first.
int Draw(size_t size) { return zeve::Random::Range(0, static_cast<int>(size)); }

std::string RewardName(const QuestProgress& p) { return p.reward.empty() ? std::string("None") : p.reward.name(); }

// Keeps the first of equal entries and the order of the rest: {3, 1, 3, 2} becomes {3, 1, 2}.
template <class T>
void Dedupe(std::vector<T>& list) {
  std::vector<T> out;
  out.reserve(list.size());
  for (const T& v : list)
    if (std::find(out.begin(), out.end(), v) == out.end()) out.push_back(v);
  list = std::move(out);
}
}  // namespace

std::string_view QuestTierName(QuestTier tier) {
  switch (tier) {
    case QuestTier::Beginner: return "Beginner";
    case QuestTier::VeryEasy: return "VeryEasy";
    case QuestTier::Easy: return "Easy";
    case QuestTier::Normal: return "Normal";
    case QuestTier::Hard: return "Hard";
    case QuestTier::VeryHard: return "VeryHard";
    case QuestTier::Extra01: return "Extra01";
    case QuestTier::Extra02: return "Extra02";
    case QuestTier::Extra03: return "Extra03";
  }
  // Reached by a value outside the enum, which a cast from int can produce.
  return "?";
}

// --- lookups ---

const std::vector<QuestData>* QuestManager::QuestsOf(QuestTier tier) const {
  // Null when there is no asset or the asset has no entry for the tier; callers have to check for
  // both through this one pointer.
  const QuestDataSO* data = questDataSo.get();
  return data ? data->initQuestList.Find(tier) : nullptr;
}

const std::vector<zeve::DataAssetRef<zeve::DataAsset>>* QuestManager::RewardsOf(QuestTier tier) const {
  const QuestDataSO* data = questDataSo.get();
  return data ? data->initRewardList.Find(tier) : nullptr;
}

int QuestManager::RewardCount(QuestTier tier) const {
  const auto* rewards = RewardsOf(tier);
  return rewards ? static_cast<int>(rewards->size()) : 0;
}

// Searches every tier in turn, so the first definition wins if an ID is listed twice. ID 0 marks
// an empty slot and is never looked up. The pointer leads into the asset; FillSlot copies from it.
const QuestData* QuestManager::GetQuestData(int questID) const {
  const QuestDataSO* data = questDataSo.get();
  if (!data || questID == 0) return nullptr;
  for (const auto& tier : data->initQuestList)
    for (const QuestData& quest : tier.value)
      if (quest.questID == questID) return &quest;
  return nullptr;
}

IReward* QuestManager::GetRewardByIndex(QuestTier tier, int index) const {
  const auto* rewards = RewardsOf(tier);
  if (!rewards || index < 0 || index >= static_cast<int>(rewards->size())) return nullptr;
  // The list holds plain data assets, so the cast also gives null for an entry that is no IReward.
  return dynamic_cast<IReward*>((*rewards)[static_cast<size_t>(index)].get());
}

// Compares IReward pointers, casting each entry first, because the IReward part of an object can
// have another address than its DataAsset part.
int QuestManager::GetIndexFromReward(QuestTier tier, const IReward* reward) const {
  const auto* rewards = RewardsOf(tier);
  if (!rewards || !reward) return -1;
  for (size_t i = 0; i < rewards->size(); ++i)
    if (dynamic_cast<IReward*>((*rewards)[i].get()) == reward) return static_cast<int>(i);
  return -1;
}

int QuestManager::GetMoneyRewardByTier(QuestTier tier) const {
  const QuestDataSO* data = questDataSo.get();
  if (const int* money = data ? data->initMoneyRewardList.Find(tier) : nullptr) return *money;
  zeve::Log::Error("No quest money for tier " + TierText(tier) + ": the claim pays nothing");
  return 0;
}

std::array<QuestDescription, QuestManager::kSlotCount> QuestManager::GetCurrentQuestDescription() const {
  std::array<QuestDescription, kSlotCount> out{};
  const QuestDataSO* data = questDataSo.get();
  if (!data) return out;
  for (int slot = 0; slot < kSlotCount; ++slot) {
    const QuestData& quest = currentQuestData[static_cast<size_t>(slot)];
    // An empty slot shows the CollectTips text, whatever type its blank definition carries.
    const QuestType type = currentQuest[static_cast<size_t>(slot)].questID == 0 ? QuestType::CollectTips : quest.questType;
    const auto* texts = data->initQuestDescriptionList.Find(type);
    if (!texts || texts->empty()) continue;
    int index = type == QuestType::ReviewStar ? static_cast<int>(quest.questTier) : 0;
    // A ReviewStar text per tier value; a tier without its own text reads the first.
    if (index < 0 || index >= static_cast<int>(texts->size())) index = 0;
    out[static_cast<size_t>(slot)] = (*texts)[static_cast<size_t>(index)];
  }
  return out;
}

// True for a map without any tier as well, which is why ClearQuestBug tests for that case
// separately.
bool QuestManager::AllRewardPoolsEmpty() const {
  return std::all_of(rewardPoolList.begin(), rewardPoolList.end(), [](const auto& p) { return p.second.empty(); });
}

// Without a phone or a tutorial screen the answer is false, so progress counts.
bool QuestManager::IsTutorial() const {
  if (!UIPhone::Instance) return false;
  const UI::UITutorial* tutorial = UIPhone::Instance->tutorialUI();
  return tutorial && tutorial->IsTutorial;
}

// A finished quest takes no more progress while it waits for its claim.
bool QuestManager::IsActive(int slot) const {
  const QuestProgress& p = currentQuest[static_cast<size_t>(slot)];
  return p.questID != 0 && !p.isFinish;
}

// --- progress ---

void QuestManager::Advance(int slot, int amount, bool replace) {
  // With condition 10 and progress 8, adding 5 gives 13, which is cut to 10 and finishes the slot.
  // With replace, earlier values do not add up: for a condition of 4 stars, two reviews of 2 leave
  // the progress at 2.
  QuestProgress& p = currentQuest[static_cast<size_t>(slot)];
  const int condition = currentQuestData[static_cast<size_t>(slot)].conditionAmount;
  // The sum is formed in long long, because two large ints could overflow before the clamp below
  // sees them.
  const long long next = replace ? amount : static_cast<long long>(p.progressionAmount) + amount;
  p.progressionAmount = static_cast<int>(std::clamp<long long>(next, INT_MIN, INT_MAX));
  if (p.progressionAmount >= condition) {
    p.progressionAmount = std::clamp(p.progressionAmount, 0, condition);
    p.isFinish = true;
    // isFinish is set before this call, so a listener already sees the slot as finished;
    // questProgress follows for finished and unfinished slots alike.
    questComplete.Invoke();
  }
  questProgress.Invoke(slot);
}

// Looks at the type alone, so two slots with the same type both advance. Quests tied to a dish or
// an ingredient have hooks of their own that compare it too.
void QuestManager::CheckQuest(QuestType questType, int amount) {
  if (IsTutorial()) return;
  for (int slot = 0; slot < kSlotCount; ++slot)
    if (IsActive(slot) && currentQuestData[static_cast<size_t>(slot)].questType == questType)
      Advance(slot, amount, questType == QuestType::ReviewStar);
}

void QuestManager::CheckQuestServeMenu(const MenuData* menuData) {
  if (IsTutorial() || !menuData) return;
  for (int slot = 0; slot < kSlotCount; ++slot) {
    const QuestData& q = currentQuestData[static_cast<size_t>(slot)];
    // One call counts as one serving, and the dish must be the very asset the quest names.
    if (IsActive(slot) && q.questType == QuestType::ServeMenu && q.menuData == menuData) Advance(slot, 1, false);
  }
}

namespace {
// A null ingredient matches nothing, not even a quest whose own ingredient is unset.
bool MatchesProduct(const QuestData& q, QuestType type, const IngredientData* ingredient) {
  return q.questType == type && ingredient && q.ingredientData == ingredient;
}
}  // namespace

void QuestManager::CheckQuestHarvest(const IngredientData* ingredientData, int amount) {
  if (IsTutorial()) return;
  for (int slot = 0; slot < kSlotCount; ++slot)
    if (IsActive(slot) && MatchesProduct(currentQuestData[static_cast<size_t>(slot)], QuestType::Harvest, ingredientData))
      Advance(slot, amount, false);
}

void QuestManager::CheckQuestAnimalCollector(const IngredientData* ingredientData, int amount) {
  if (IsTutorial()) return;
  for (int slot = 0; slot < kSlotCount; ++slot)
    if (IsActive(slot) &&
        MatchesProduct(currentQuestData[static_cast<size_t>(slot)], QuestType::AnimalCollector, ingredientData))
      Advance(slot, amount, false);
}

void QuestManager::CheckSellIngredient(const IngredientData* ingredientData, int amount) {
  if (IsTutorial()) return;
  for (int slot = 0; slot < kSlotCount; ++slot)
    if (IsActive(slot) &&
        MatchesProduct(currentQuestData[static_cast<size_t>(slot)], QuestType::SellIngredient, ingredientData))
      Advance(slot, amount, false);
}

// --- slots and draws ---

void QuestManager::EmptySlot(int slot) {
  // A reward the slot held is not returned to its pool here; a caller that wants it drawn again
  // has to put it back first.
  currentQuest[static_cast<size_t>(slot)] = QuestProgress();
  currentQuestData[static_cast<size_t>(slot)] = QuestData();
  // Set explicitly, so the blank definition carries ID 0 whatever a default QuestData holds.
  currentQuestData[static_cast<size_t>(slot)].questID = 0;
}

// Leaves the pools alone: the quest stays in questPoolList until TakeReward succeeds. The slot has
// no reward in between.
void QuestManager::FillSlot(int slot, int questID) {
  currentQuest[static_cast<size_t>(slot)] = QuestProgress();
  currentQuest[static_cast<size_t>(slot)].questID = questID;
  const QuestData* data = GetQuestData(questID);
  currentQuestData[static_cast<size_t>(slot)] = data ? *data : QuestData();
}

// Removes one occurrence and ignores an ID that is not pooled. Repeats are left to ClearQuestBug.
void QuestManager::RemoveFromQuestPool(int questID) {
  auto it = std::find(questPoolList.begin(), questPoolList.end(), questID);
  if (it != questPoolList.end()) questPoolList.erase(it);
}

// Returns a place in questPoolList, not an ID, so it holds only until that list changes. With the
// pool {12, 30, 41}, 30 excluded and rewards left for the other two, the candidates are 0 and 2.
// Passing 0 excludes nothing, since 0 is no quest's ID.
int QuestManager::DrawQuestPosition(int excludeID) const {
  std::vector<int> candidates;
  for (size_t i = 0; i < questPoolList.size(); ++i) {
    const int id = questPoolList[i];
    if (id == excludeID) continue;
    const QuestData* quest = GetQuestData(id);
    if (!quest) continue;
    auto pool = rewardPoolList.find(quest->questTier);
    if (pool == rewardPoolList.end()) continue;
    // One valid entry is enough. A pool that holds only -1 or positions past the end of the reward
    // list counts as empty here, though AllRewardPoolsEmpty would not say so.
    const bool hasReward = std::any_of(pool->second.begin(), pool->second.end(),
                                       [&](int e) { return IsRewardIndex(quest->questTier, e); });
    if (hasReward) candidates.push_back(static_cast<int>(i));
  }
  if (candidates.empty()) return -1;
  return candidates[static_cast<size_t>(Draw(candidates.size()))];
}

// FillSlot must have run, because the tier comes from the slot's definition. False means that the
// tier's pool ran out; the quest is then still in questPoolList.
bool QuestManager::TakeReward(int slot, bool reroll) {
  const QuestTier tier = currentQuestData[static_cast<size_t>(slot)].questTier;
  auto found = rewardPoolList.find(tier);
  if (found == rewardPoolList.end()) return false;
  std::vector<int>& pool = found->second;
  // Each pass either returns or removes an entry, so the loop ends. With 6 rewards and the pool
  // {4, 9, 2}, drawing position 1 reads entry 9, drops it and draws again from {4, 2}.
  while (!pool.empty()) {
    const int position = Draw(pool.size());
    const int entry = pool[static_cast<size_t>(position)];
    if (!reroll) zeve::Log::Info("rewardIndex : " + std::to_string(position));
    if (!IsRewardIndex(tier, entry)) {
      if (reroll)
        zeve::Log::Warning("rewardIndex : " + std::to_string(entry) + " but" + std::to_string(RewardCount(tier)));
      pool.erase(pool.begin() + position);
      continue;
    }
    // Not null here: IsRewardIndex can only accept an entry when the tier has a reward list.
    const auto& rewards = *RewardsOf(tier);
    currentQuest[static_cast<size_t>(slot)].reward = rewards[static_cast<size_t>(entry)];
    pool.erase(pool.begin() + position);
    // Quest and reward leave their pools together, which keeps both from being in a pool and a
    // slot at once.
    RemoveFromQuestPool(currentQuest[static_cast<size_t>(slot)].questID);
    return true;
  }
  return false;
}

// The slot's old content is overwritten without going back to the pools, so this is for slots that
// were claimed or are empty. To swap a running quest, use RandomQuestToCurrentQuest.
void QuestManager::NextQuestToCurrentQuest(int questSlot) {
  if (questSlot < 0 || questSlot >= kSlotCount) return;
  if (AllRewardPoolsEmpty()) {
    EmptySlot(questSlot);
    return;
  }
  const int position = DrawQuestPosition(0);
  if (position < 0) {
    zeve::Log::Info("No quest left to draw: quest slot " + std::to_string(questSlot) + " stays empty");
    EmptySlot(questSlot);
    return;
  }
  FillSlot(questSlot, questPoolList[static_cast<size_t>(position)]);
  if (!TakeReward(questSlot, false)) {
    zeve::Log::Error("No reward left for quest " + std::to_string(currentQuest[static_cast<size_t>(questSlot)].questID) +
                     ": quest slot " + std::to_string(questSlot) + " stays empty");
    EmptySlot(questSlot);
  }
}

bool QuestManager::RandomQuestToCurrentQuest(int questSlot) {
  if (questSlot < 0 || questSlot >= kSlotCount || AllRewardPoolsEmpty()) return false;
  // A copy, because FillSlot resets the slot while the old ID is still needed for the second draw.
  QuestProgress old = currentQuest[static_cast<size_t>(questSlot)];
  const QuestTier oldTier = currentQuestData[static_cast<size_t>(questSlot)].questTier;
  // The slot's reward goes back first, so a quest of the same tier can take it; the slot's own
  // quest is drawn around, so the same quest cannot come back at once.
  const int oldIndex = GetIndexFromReward(oldTier, old.Reward());
  // Index -1, for a slot without a listed reward, puts nothing back.
  if (oldIndex >= 0) rewardPoolList[oldTier].push_back(oldIndex);
  int position = DrawQuestPosition(old.questID);
  if (position < 0) {
    // The draw does not change the pools, so the last entry is still the one pushed above and the
    // slot keeps its reward.
    if (oldIndex >= 0) rewardPoolList[oldTier].pop_back();
    zeve::Log::Info("No other quest to re-roll quest slot " + std::to_string(questSlot) + " to");
    return false;
  }
  int drawn = questPoolList[static_cast<size_t>(position)];
  // From here on the old quest belongs to the pool again, and later draws may bring it back.
  if (old.questID != 0) questPoolList.push_back(old.questID);
  FillSlot(questSlot, drawn);
  if (!TakeReward(questSlot, true)) {
    // The pools changed under the draw (entries that named nothing): one more quest, never the old one.
    ClearQuestBug();
    position = DrawQuestPosition(old.questID);
    // The comma expression fills the slot before TakeReward reads its tier; with a negative
    // position neither runs.
    if (position < 0 || (FillSlot(questSlot, questPoolList[static_cast<size_t>(position)]), !TakeReward(questSlot, true))) {
      // The old quest is back in the pool, so it cannot stay in the slot too. Listeners are told
      // because the slot's content changed although the result is false.
      EmptySlot(questSlot);
      questStreamCommand.Invoke();
      return false;
    }
  }
  questStreamCommand.Invoke();
  return true;
}

// Expects filled pools. TakeReward removes what each slot gets before the next draw, so the slots
// cannot share a quest as long as the pool has no repeats. A slot that cannot be filled does not
// stop the others.
void QuestManager::RandomQuestToCurrentQuestAtNewGame() {
  for (int slot = 0; slot < kSlotCount; ++slot) {
    zeve::Log::Info("Adding Random Quest to current quest : " + std::to_string(slot));
    const int position = DrawQuestPosition(0);
    if (position < 0) {
      zeve::Log::Error("No quest to draw for quest slot " + std::to_string(slot) + ": it stays empty");
      EmptySlot(slot);
      continue;
    }
    const int id = questPoolList[static_cast<size_t>(position)];
    zeve::Log::Info("Random Quest ID : " + std::to_string(id));
    FillSlot(slot, id);
    zeve::Log::Info("Get Quest Data Done : " + std::to_string(id));
    const QuestTier tier = currentQuestData[static_cast<size_t>(slot)].questTier;
    zeve::Log::Info("Reward Quest Tier : " + TierText(tier));
    if (!TakeReward(slot, false)) {
      EmptySlot(slot);
      continue;
    }
    const QuestProgress& p = currentQuest[static_cast<size_t>(slot)];
    zeve::Log::Info("Reward Index : " + std::to_string(GetIndexFromReward(tier, p.Reward())));
    zeve::Log::Info("Current Quest Reward : " + RewardName(p));
    zeve::Log::Info("Add Quest to current quest. Quest ID : " + std::to_string(id) + ". Quest Tier : " + TierText(tier) +
                    ". Reward Name" + RewardName(p));
  }
}

// --- claim and tiers ---

void QuestManager::CompleteQuest(int questSlot) {
  if (questSlot < 0 || questSlot >= kSlotCount) return;
  const QuestProgress& p = currentQuest[static_cast<size_t>(questSlot)];
  // Calls for an empty or unfinished slot do nothing.
  if (p.questID == 0 || !p.isFinish) return;
  p.ClaimReward(true);
  // Reward and money are handed out before the refill, which overwrites both the progress and the
  // definition they are read from.
  const int money = GetMoneyRewardByTier(currentQuestData[static_cast<size_t>(questSlot)].questTier);
  if (InventoryManager* inventory = InventoryManager::Instance; inventory && money > 0) inventory->AddMoney(money);
  Saturating::AddTo(currentCompletedQuestAmount, 1);
  // Both counters saturate instead of overflowing, and the total also stops at maximumQuestAmount,
  // the value ClearQuestBug takes as the end of all quests.
  totalCompletedQuestAmount = std::clamp(Saturating::Add(totalCompletedQuestAmount, 1), 0, std::max(maximumQuestAmount, 0));
  // Before the refill, so that the freed slot can already draw from a tier this claim opened.
  CheckTierUp();
  NextQuestToCurrentQuest(questSlot);
  ClearQuestBug();
  if (AchievementManager* achievements = AchievementManager::Instance)
    achievements->updateAchievement.Invoke(AchievementManager::AchievementType::Quest, {});
  questStreamCommand.Invoke();
}

// Moves up one tier at most per call. If entry next of questTierStage is 5, the fifth claim in the
// current tier opens the next one and the count starts again at 0.
void QuestManager::CheckTierUp() {
  const int tier = static_cast<int>(currentQuestTier);
  if (tier >= kLastQuestTier) return;
  const int next = tier + 1;
  const QuestDataSO* data = questDataSo.get();
  if (!data || next >= static_cast<int>(data->questTierStage.size())) {
    zeve::Log::Error("No tier stage for quest tier " + TierText(static_cast<QuestTier>(next)));
    return;
  }
  if (currentCompletedQuestAmount < data->questTierStage[static_cast<size_t>(next)]) return;
  currentQuestTier = static_cast<QuestTier>(next);
  currentCompletedQuestAmount = 0;
  // Quests left over from lower tiers stay in the pool and can still be drawn.
  AddQuestsToPool(currentQuestTier);
}

// Appends without looking for IDs already there, so adding a tier twice leaves repeats until
// ClearQuestBug runs.
void QuestManager::AddQuestsToPool(QuestTier tier) {
  const auto* quests = QuestsOf(tier);
  if (!quests) return;
  for (const QuestData& quest : *quests) {
    if (quest.questType == QuestType::SellIngredient) continue;  // nothing would ever advance it
    questPoolList.push_back(quest.questID);
  }
}

// Sets flags only, so running it at every new game and load does no more than the first run.
void QuestManager::AddExtraFurnitureAndLevel() {
  for (const auto& kind : AdditionalFurnitureToUnlock)
    if (auto* k = kind.get()) k->isUnlock = true;
  for (const auto& style : AdditionalLevelToUnlock)
    if (auto* s = style.get()) s->isUnlock = true;
}

// --- repair ---

void QuestManager::ClaimEveryReward() {
  const QuestDataSO* data = questDataSo.get();
  if (!data) return;
  for (const auto& tier : data->initRewardList)
    for (const auto& reward : tier.value)
      if (auto* r = dynamic_cast<IReward*>(reward.get())) r->ClaimReward(false);
}

// The order matters: -1 entries and repeats go first, since a pool holding just -1 would hide from
// the test below that nothing is left to give.
void QuestManager::ClearQuestBug() {
  for (auto& [tier, pool] : rewardPoolList) std::erase(pool, -1);
  // Every pool, Beginner's too: a repeated position would give one reward twice.
  for (auto& [tier, pool] : rewardPoolList) Dedupe(pool);
  Dedupe(questPoolList);

  // The rewards ran out before the count was full. Slots without a reward are emptied, and the
  // total jumps to the maximum only if no slot still holds one. At 38 of 40 with one rewarded
  // slot, the total stays 38 until that claim.
  if (totalCompletedQuestAmount < maximumQuestAmount && !rewardPoolList.empty() && AllRewardPoolsEmpty()) {
    bool anyReward = false;
    for (int slot = 0; slot < kSlotCount; ++slot) {
      if (!currentQuest[static_cast<size_t>(slot)].HasReward())
        EmptySlot(slot);
      else
        anyReward = true;
    }
    if (!anyReward) totalCompletedQuestAmount = maximumQuestAmount;
  }

  // The end state: no pools, no slots, every reward given. Each load of a finished game passes
  // through here again, so ClaimReward(false) has to bear repeated calls.
  if (totalCompletedQuestAmount >= maximumQuestAmount) {
    zeve::Log::Info("All quest is completed");
    if (!questPoolList.empty()) {
      zeve::Log::Info("There's quest somehow");
      questPoolList.clear();
    } else {
      zeve::Log::Info("No more quest");
    }
    for (auto& [tier, pool] : rewardPoolList) {
      if (pool.empty()) continue;
      if (const auto* rewards = RewardsOf(tier))
        for (const auto& reward : *rewards)
          if (auto* r = dynamic_cast<IReward*>(reward.get())) r->ClaimReward(false);
      pool.clear();
    }
    for (int slot = 0; slot < kSlotCount; ++slot) EmptySlot(slot);
    // Also reaches the rewards the slots held until they were emptied just above, which were in no
    // pool.
    ClaimEveryReward();
  }

  // With no quest left in the pool a slot cannot be re-rolled, so a dish that a ServeMenu quest
  // asks for is unlocked here.
  if (questPoolList.empty()) {
    MenuManager* menus = MenuManager::Instance;
    for (int slot = 0; slot < kSlotCount && menus; ++slot) {
      const QuestData& q = currentQuestData[static_cast<size_t>(slot)];
      if (currentQuest[static_cast<size_t>(slot)].questID == 0 || q.questType != QuestType::ServeMenu) continue;
      // By asset name: the localised names change with the language and may repeat.
      for (const auto& dish : menus->allMenu) {
        MenuData* d = dish.get();
        // Dishes that are already unlocked are skipped, so they are not marked as new again.
        if (!d || d->name() != q.menuData.name() || d->isUnlock) continue;
        d->isUnlock = true;
        d->isNew = true;
      }
    }
  }
}

// Needs nothing but the definitions and the unlock flags. Rewards that are not unlocked go back to
// the pools, the unlocked ones are counted as claims, and the slots are drawn afresh.
void QuestManager::FixBugQuestListAndAddQuestAgain() {
  currentQuestTier = QuestTier::Beginner;
  currentCompletedQuestAmount = 0;
  totalCompletedQuestAmount = 0;
  questPoolList.clear();
  rewardPoolList.clear();
  for (int slot = 0; slot < kSlotCount; ++slot) EmptySlot(slot);
  AddQuestsToPool(QuestTier::Beginner);

  int count = 0;
  for (int t = kFirstQuestTier; t <= kLastQuestTier; ++t) {
    const auto tier = static_cast<QuestTier>(t);
    zeve::Log::Error(TierText(tier) + " is still missing.");
    if (const auto* rewards = RewardsOf(tier)) {
      // Creates the tier's pool even when all its rewards are unlocked, so Load does not take the
      // tier for missing.
      std::vector<int>& pool = rewardPoolList[tier];
      for (size_t i = 0; i < rewards->size(); ++i) {
        const auto* r = dynamic_cast<const IReward*>((*rewards)[i].get());
        if (r && r->GetIsUnlock())
          ++count;
        else
          pool.push_back(static_cast<int>(i));
      }
    }
    zeve::Log::Error("Added Missing Quest for Quest Tier : " + TierText(tier));
  }
  zeve::Log::Error("Added " + std::to_string(count) + " Quests");
  // Claims are replayed one by one so that each tier opens at its own stage. With 8 unlocked
  // rewards and stages of 3 and 4, the third claim opens one tier, the seventh the next, and the
  // count ends at 1.
  for (int i = 0; i < count; ++i) {
    Saturating::AddTo(currentCompletedQuestAmount, 1);
    Saturating::AddTo(totalCompletedQuestAmount, 1);
    CheckTierUp();
  }
  for (int t = kFirstQuestTier; t <= kLastQuestTier; ++t) {
    const auto tier = static_cast<QuestTier>(t);
    const auto* rewards = RewardsOf(tier);
    const auto* quests = QuestsOf(tier);
    if (!rewards || !quests) continue;
    // Takes out the quest at the same position as each unlocked reward, as far as both lists
    // reach. Quests of tiers not opened by the replay are not pooled, and removing them does
    // nothing.
    for (size_t i = 0; i < rewards->size() && i < quests->size(); ++i) {
      const auto* r = dynamic_cast<const IReward*>((*rewards)[i].get());
      if (!r || !r->GetIsUnlock()) continue;
      zeve::Log::Info("Quest To Remove " + std::to_string((*quests)[i].questID));
      RemoveFromQuestPool((*quests)[i].questID);
    }
  }
  RandomQuestToCurrentQuestAtNewGame();
}

// --- new game, save and load ---

void QuestManager::NewGameInitData() {
  // Counters and pools are all reset before the slots are drawn, because the draw reads them and
  // nothing of an earlier game may remain.
  currentQuestTier = QuestTier::Beginner;
  currentCompletedQuestAmount = 0;
  totalCompletedQuestAmount = 0;
  questPoolList.clear();
  AddQuestsToPool(QuestTier::Beginner);
  rewardPoolList.clear();
  if (const QuestDataSO* data = questDataSo.get()) {
    for (const auto& tier : data->initRewardList) {
      std::vector<int>& pool = rewardPoolList[tier.key];
      pool.clear();
      // The pool holds positions in the tier's reward list: three rewards give {0, 1, 2}.
      // Reordering that list would change what saved pools mean.
      for (size_t i = 0; i < tier.value.size(); ++i) pool.push_back(static_cast<int>(i));
    }
  } else {
    zeve::Log::Error("QuestManager has no quest data: no quests this game");
  }
  currentQuest = {};
  currentQuestData = {};
  RandomQuestToCurrentQuestAtNewGame();
  AddExtraFurnitureAndLevel();
}
