#pragma once
// One stock entry: a raw ingredient with the units on hand and the units promised to ordered
// dishes. Saved whole (the ingredient by name).
#include <nlohmann/json.hpp>

#include "Engine/Data/AssetRef.h"
#include "Engine/Save/ZSV.h"
#include "Scripts/Tessarets/FoodData/IngredientData.h"

struct IngredientDataGroup {
  static constexpr int kInfiniteAmount = 999;  // what an infinite ingredient always reports

  zeve::AssetRef<IngredientData> ingredientDataSO;
  int availableAmount = 0;  // 0..9999
  int reserveAmount = 0;

  int GetAvailableAmount() const {
    const IngredientData* ingredient = ingredientDataSO.get();
    return ingredient && ingredient->isInfiniteIngredient ? kInfiniteAmount : availableAmount;
  }
  bool operator==(const IngredientDataGroup&) const = default;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(IngredientDataGroup, ingredientDataSO, availableAmount, reserveAmount)
ZSV_RECORD(IngredientDataGroup, ingredientDataSO, availableAmount, reserveAmount)
