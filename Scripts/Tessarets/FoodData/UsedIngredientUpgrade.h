#pragma once
// A gem that dish upgrades consume, with its base amount.
#include "Engine/Core/JsonMacros.h"

#include "Engine/Data/DataAssetRef.h"
#include "Scripts/Tessarets/FoodData/IngredientData.h"

struct UsedIngredientUpgrade {
  zeve::DataAssetRef<IngredientData> usedIngredient;
  int defaultAmount = 0;
  bool operator==(const UsedIngredientUpgrade&) const = default;
};
ZEVE_JSON_TYPE_WITH_DEFAULT(UsedIngredientUpgrade, usedIngredient, defaultAmount)
