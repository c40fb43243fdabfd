#pragma once
// What a quest counts.
#include <cstdint>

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
