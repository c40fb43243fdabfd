#pragma once
// The quest records: a quest's definition (QuestData), the state of one quest slot
// (QuestProgress, saved whole) and a type's texts (QuestDescription).
#include "Engine/Core/JsonMacros.h"

#include "Engine/Data/DataAssetRef.h"
#include "Engine/Data/DataAsset.h"
#include "Engine/Localization/Localization.h"
#include "Engine/Save/ZsvRecordSpec.h"
#include "Scripts/Quest/IReward.h"
#include "Scripts/Quest/QuestType.h"
#include "Scripts/Tessarets/FoodData/IngredientData.h"
#include "Scripts/Tessarets/FoodData/MenuData.h"

// One quest definition; the data asset holds them and the slots hold copies.
struct QuestData {
  int questID = 0;  // 0 marks an empty slot
  QuestTier questTier = QuestTier::Beginner;
  QuestType questType = QuestType::CollectTips;
  int conditionAmount = 1;
  zeve::DataAssetRef<MenuData> menuData;              // the dish of a ServeMenu quest
  int menuID = 0;                                 // that dish's number
  zeve::DataAssetRef<IngredientData> ingredientData;  // the product of Harvest, AnimalCollector, SellIngredient
};
ZEVE_JSON_TYPE_WITH_DEFAULT(QuestData, questID, questTier, questType, conditionAmount, menuData,
                                                menuID, ingredientData)

// One slot: its quest, the progress, whether it waits to be claimed, and the reward drawn for it.
struct QuestProgress {
  int questID = 0;  // 0: empty slot
  int progressionAmount = 0;
  bool isFinish = false;
  zeve::DataAssetRef<zeve::DataAsset> reward;  // a dish, furniture kind, tile style or outfit part; or none

  IReward* Reward() const { return dynamic_cast<IReward*>(reward.get()); }
  bool HasReward() const { return Reward() != nullptr; }
  void ClaimReward(bool isNotification) const {
    if (IReward* r = Reward()) r->ClaimReward(isNotification);
  }
};
ZSV_RECORD(QuestProgress, questID, progressionAmount, isFinish, reward)

struct QuestDescription {
  zeve::LocalizedString questName;
  zeve::LocalizedString questDetail;
};
ZEVE_JSON_TYPE_WITH_DEFAULT(QuestDescription, questName, questDetail)
