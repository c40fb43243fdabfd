#pragma once
// The player's three quest slots: the pools new quests and their unlock rewards are drawn from,
// the tier reached and the claim counters; the progress hooks the rest of the game calls; the
// repair of inconsistent pools; and the quest section of the save file.
//
// The state the repairs keep: a quest ID is in questPoolList or in a slot, never both; a reward
// position of a tier is in that tier's pool, or held by a slot whose quest has that tier, or its
// reward was given. Nothing here throws: a save that does not add up is logged and rebuilt from
// the rewards' unlock flags, so a damaged quest section never costs the rest of the save.
#include <array>
#include <map>
#include <string>
#include <vector>

#include "Engine/Core/Action.h"
#include "Engine/Data/DataAssetRef.h"
#include "Scripts/Quest/QuestData.h"
#include "Scripts/Quest/QuestDataSO.h"
#include "Scripts/Save/ISaveAndLoad.h"
#include "Scripts/Tessarets/FurnitureData/FurnitureBaseSO.h"
#include "Scripts/Tessarets/LevelData/TileBaseSO.h"
#include "Scripts/Utilities/SingletonFolder/Singleton.h"

class QuestManager : public Singleton<QuestManager>, public Save::ISaveAndLoad {
 public:
  static constexpr int kSlotCount = 3;

  zeve::DataAssetRef<QuestDataSO> questDataSo;  // designer
  QuestTier currentQuestTier = QuestTier::Beginner;
  int currentCompletedQuestAmount = 0;  // claimed since the current tier was reached
  int totalCompletedQuestAmount = 0;    // 0..maximumQuestAmount
  int maximumQuestAmount = 0;           // designer: the number of quests of the game
  std::array<QuestProgress, kSlotCount> currentQuest;
  std::array<QuestData, kSlotCount> currentQuestData;  // copies of the slots' definitions
  std::vector<int> questPoolList;
  std::map<QuestTier, std::vector<int>> rewardPoolList;  // per tier, positions in initRewardList
  zeve::Action<int> questProgress;  // a slot's progress changed
  zeve::Action<> questComplete;     // a slot reached its condition
  zeve::Action<> questStreamCommand;  // a slot's quest was replaced
  std::vector<zeve::DataAssetRef<Tessarets::FurnitureData::FurnitureBaseSO>> AdditionalFurnitureToUnlock;
  std::vector<zeve::DataAssetRef<Tessarets::LevelData::TileBaseSO>> AdditionalLevelToUnlock;
  ZEVE_FIELDS(questDataSo, maximumQuestAmount, AdditionalFurnitureToUnlock, AdditionalLevelToUnlock)

  // --- progress hooks (nothing happens while the tutorial runs) ---
  // A ReviewStar quest takes amount as its progress (one review with that many stars); every
  // other type adds amount.
  void CheckQuest(QuestType questType, int amount);
  void CheckQuestServeMenu(const MenuData* menuData);
  void CheckQuestHarvest(const IngredientData* ingredientData, int amount);
  void CheckQuestAnimalCollector(const IngredientData* ingredientData, int amount);
  // No part of the game sells ingredients, so SellIngredient quests are never put in the pool.
  void CheckSellIngredient(const IngredientData* ingredientData, int amount);

  // --- player actions ---
  // Claims a finished slot: reward, money of its tier, counters, tier-up, refill, repair.
  void CompleteQuest(int questSlot);
  // Replaces the slot's quest by another one drawn from the pool; false when nothing could be
  // drawn (the slot is left as it was).
  bool RandomQuestToCurrentQuest(int questSlot);

  // --- queries ---
  const QuestData* GetQuestData(int questID) const;  // null for 0 and unknown IDs
  IReward* GetRewardByIndex(QuestTier tier, int index) const;
  int GetIndexFromReward(QuestTier tier, const IReward* reward) const;  // -1 when not listed
  int GetMoneyRewardByTier(QuestTier tier) const;  // 0 (logged) for a tier without money
  std::array<QuestDescription, kSlotCount> GetCurrentQuestDescription() const;

  // --- internal steps ---
  void NextQuestToCurrentQuest(int questSlot);
  void RandomQuestToCurrentQuestAtNewGame();
  void CheckTierUp();
  void AddQuestsToPool(QuestTier tier);
  void ClearQuestBug();
  void AddExtraFurnitureAndLevel();
  void FixBugQuestListAndAddQuestAgain();

  void NewGameInitData() override;
  void Save(bool isAutoSave) override;
  void Load() override;

 private:
  const std::vector<QuestData>* QuestsOf(QuestTier tier) const;
  const std::vector<zeve::DataAssetRef<zeve::DataAsset>>* RewardsOf(QuestTier tier) const;
  int RewardCount(QuestTier tier) const;
  bool IsRewardIndex(QuestTier tier, int index) const { return index >= 0 && index < RewardCount(tier); }
  bool AllRewardPoolsEmpty() const;
  bool IsTutorial() const;
  bool IsActive(int slot) const;
  void Advance(int slot, int amount, bool replace);
  void EmptySlot(int slot);
  void FillSlot(int slot, int questID);
  // A position in questPoolList whose quest can still get a reward of its tier, drawn
  // uniformly; -1 when there is none. excludeID never comes back.
  int DrawQuestPosition(int excludeID) const;
  // Gives the slot a reward of its quest's tier, dropping pool entries that name none.
  bool TakeReward(int slot, bool reroll);
  void RemoveFromQuestPool(int questID);
  void ClaimEveryReward();
  void ClaimUnheldRewards();
  bool LoadSaved();  // steps 1-3 of the load; false when a key was damaged
  void CheckLoadedSlots();
  void CheckLoadedPools();
};
