#pragma once
// One stock entry: a raw ingredient with the units on hand and the units promised to ordered
// dishes. Saved whole (the ingredient by name).
#include <algorithm>

#include "Engine/Core/JsonMacros.h"

#include "Engine/Data/DataAssetRef.h"
#include "Engine/Save/ZSV.h"
#include "Scripts/Tessarets/FoodData/IngredientData.h"

struct IngredientDataGroup {
  static constexpr int kInfiniteAmount = 999;  // what an infinite ingredient always reports
  static constexpr int kMaxAmount = 9999;

  zeve::DataAssetRef<IngredientData> ingredientDataSO;
  int availableAmount = 0;  // 0..9999
  int reserveAmount = 0;

  int GetAvailableAmount() const {
    const IngredientData* ingredient = ingredientDataSO.get();
    return ingredient && ingredient->isInfiniteIngredient ? kInfiniteAmount : availableAmount;
  }
  bool IsInfinite() const {
    const IngredientData* ingredient = ingredientDataSO.get();
    return ingredient && ingredient->isInfiniteIngredient;
  }
  void CollectFarmIngredient(int amount) { availableAmount = std::clamp(availableAmount + amount, 0, kMaxAmount); }
  void CollectIngredientFromFriend(int amount) { CollectFarmIngredient(amount); }
  // Promises one unit; an empty entry promises nothing. Infinite units never leave stock.
  void ReserveAmount() {
    if (availableAmount <= 0) return;
    ++reserveAmount;
    if (!IsInfinite()) --availableAmount;
  }
  void UseReserveIngredient() {
    if (reserveAmount > 0) --reserveAmount;
  }
  // Takes one promise back: its unit returns to stock.
  void UnreserveAmount() {
    if (reserveAmount <= 0) return;
    --reserveAmount;
    if (!IsInfinite()) availableAmount = std::clamp(availableAmount + 1, 0, kMaxAmount);
  }
  void ReturnIngredient() {
    availableAmount = std::clamp(availableAmount + reserveAmount, 0, kMaxAmount);
    reserveAmount = 0;
  }
  void SetDataFromSave(const IngredientDataGroup& saved) {
    availableAmount = std::clamp(saved.availableAmount, 0, kMaxAmount);
    reserveAmount = std::max(saved.reserveAmount, 0);
  }

  bool operator==(const IngredientDataGroup&) const = default;
};
ZEVE_JSON_TYPE_WITH_DEFAULT(IngredientDataGroup, ingredientDataSO, availableAmount, reserveAmount)
ZSV_RECORD(IngredientDataGroup, ingredientDataSO, availableAmount, reserveAmount)
