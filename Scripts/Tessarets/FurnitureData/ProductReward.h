#pragma once
// One product an animal may yield in a weighted draw: star points or an ingredient, and the look
// the product gives.
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "Engine/Data/DataAssetRef.h"
#include "Scripts/Tessarets/FoodData/IngredientData.h"

namespace Tessarets::FurnitureData {

struct ProductReward {
  float rate = 0.f;     // weight in the draw
  bool isStar = false;  // collectProductAmount star points instead of an ingredient
  zeve::DataAssetRef<IngredientData> productIngredient;
  int collectProductAmount = 0;
  std::string spriteLibrary;  // library path under Assets/
};

void to_json(nlohmann::json& j, const ProductReward& r);
void from_json(const nlohmann::json& j, ProductReward& r);

}  // namespace Tessarets::FurnitureData
