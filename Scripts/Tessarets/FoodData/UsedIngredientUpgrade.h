#pragma once
// A gem that dish upgrades consume, with its base amount.
#include <nlohmann/json.hpp>

#include "Engine/Data/AssetRef.h"
#include "Scripts/Tessarets/FoodData/IngredientData.h"

struct UsedIngredientUpgrade {
  zeve::AssetRef<IngredientData> usedIngredient;
  int defaultAmount = 0;
  bool operator==(const UsedIngredientUpgrade&) const = default;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(UsedIngredientUpgrade, usedIngredient, defaultAmount)
