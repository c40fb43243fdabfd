#pragma once
// The quest definitions: per tier the quests, their unlock rewards and the money each pays;
// per type the texts; and how many quests of the tier below open each tier.
#include <vector>

#include "Engine/Data/DataAssetRef.h"
#include "Engine/Data/DataAsset.h"
#include "Engine/Data/OrderedMap.h"
#include "Scripts/Quest/QuestData.h"

class QuestDataSO : public zeve::DataAsset {
 public:
  // Entry k: quests of the tier below to claim before tier k opens (k = 0 VeryEasy ... 7 Extra03).
  std::vector<int> questTierStage;
  zeve::OrderedMap<QuestTier, std::vector<QuestData>> initQuestList;
  zeve::OrderedMap<QuestType, std::vector<QuestDescription>> initQuestDescriptionList;
  // Each entry is a dish, furniture kind, tile style or outfit part.
  zeve::OrderedMap<QuestTier, std::vector<zeve::DataAssetRef<zeve::DataAsset>>> initRewardList;
  zeve::OrderedMap<QuestTier, int> initMoneyRewardList;
  ZEVE_ASSET_FIELDS(questTierStage, initQuestList, initQuestDescriptionList, initRewardList, initMoneyRewardList)

  // Number of quests over every tier.
  int QuestCount() const;
};
