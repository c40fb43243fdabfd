/*
 * Gives quest goals and quest tiers fixed numbers, and names for JSON. Each enum is paired with a
 * string table that JSON reads and writes by, so a new enumerator needs an entry there as well.
 * The tier range is repeated as plain integer bounds, which IsQuestTier uses to test a raw number.
 * A new tier at the top therefore touches the enum, its string table, the range given to ZSV_ENUM
 * and the upper bound.
 */
#pragma once
// What a quest counts, and the tiers quests come in.
#include <cstdint>
#include <string_view>

#include "Engine/Core/JsonMacros.h"

#include "Engine/Save/ZsvEnum.h"

enum class QuestType : std::int32_t {
  CollectTips = 0,
  OpenZeveDays = 1,
  ReviewStar = 2,
  DressUp = 3,
  ClickHarvest = 4,
  CleanUpTable = 5,
  EarnMoney = 6,
  ClickFeedAnimal = 7,
  ClickWaterPlant = 8,
  ServeFood = 9,
  ClickMoney = 10,
  SpendDecorate = 11,
  Relocate = 12,
  Harvest = 13,
  AnimalCollector = 14,
  ServeMenu = 15,
  SellIngredient = 16,
};
// The JSON library falls back to the first pair for a name or value the table lacks, so an unknown
// string reads as CollectTips instead of failing. Changing which pair comes first changes that
// fallback.
NLOHMANN_JSON_SERIALIZE_ENUM(QuestType, {{QuestType::CollectTips, "CollectTips"},
                                         {QuestType::OpenZeveDays, "OpenZeveDays"},
                                         {QuestType::ReviewStar, "ReviewStar"},
                                         {QuestType::DressUp, "DressUp"},
                                         {QuestType::ClickHarvest, "ClickHarvest"},
                                         {QuestType::CleanUpTable, "CleanUpTable"},
                                         {QuestType::EarnMoney, "EarnMoney"},
                                         {QuestType::ClickFeedAnimal, "ClickFeedAnimal"},
                                         {QuestType::ClickWaterPlant, "ClickWaterPlant"},
                                         {QuestType::ServeFood, "ServeFood"},
                                         {QuestType::ClickMoney, "ClickMoney"},
                                         {QuestType::SpendDecorate, "SpendDecorate"},
                                         {QuestType::Relocate, "Relocate"},
                                         {QuestType::Harvest, "Harvest"},
                                         {QuestType::AnimalCollector, "AnimalCollector"},
                                         {QuestType::ServeMenu, "ServeMenu"},
                                         {QuestType::SellIngredient, "SellIngredient"}})

// Beginner is -1 so that the tier values 0..7 index the tier stages.
enum class QuestTier : std::int32_t {
  Beginner = -1,
  VeryEasy = 0,
  Easy = 1,
  Normal = 2,
  Hard = 3,
  VeryHard = 4,
  Extra01 = 5,
  Extra02 = 6,
  Extra03 = 7,
};
// An unknown tier name reads as Beginner, the first pair here.
NLOHMANN_JSON_SERIALIZE_ENUM(QuestTier, {{QuestTier::Beginner, "Beginner"},
                                         {QuestTier::VeryEasy, "VeryEasy"},
                                         {QuestTier::Easy, "Easy"},
                                         {QuestTier::Normal, "Normal"},
                                         {QuestTier::Hard, "Hard"},
                                         {QuestTier::VeryHard, "VeryHard"},
                                         {QuestTier::Extra01, "Extra01"},
                                         {QuestTier::Extra02, "Extra02"},
                                         {QuestTier::Extra03, "Extra03"}})
ZSV_ENUM(QuestTier, -1, 7)

inline constexpr int kFirstQuestTier = -1;
inline constexpr int kLastQuestTier = 7;
// Takes a plain int because a cast to QuestTier accepts any 32-bit number unchecked. Both ends
// count: -1 and 7 pass, -2 and 8 do not.
inline bool IsQuestTier(int value) { return value >= kFirstQuestTier && value <= kLastQuestTier; }
// "Beginner" for QuestTier::Beginner; "?" outside the enum.
std::string_view QuestTierName(QuestTier tier);
