#pragma once
// The plant or animal kind that produces each farm ingredient.
#include "Engine/Data/DataAssetRef.h"
#include "Engine/Data/OrderedMap.h"
#include "Scripts/Tessarets/FoodData/IngredientData.h"
#include "Scripts/Tessarets/FurnitureData/FurnitureBaseSO.h"

class IngredientManageSO : public zeve::DataAsset {
 public:
  zeve::OrderedMap<zeve::DataAssetRef<IngredientData>, zeve::DataAssetRef<Tessarets::FurnitureData::FurnitureBaseSO>>
      ingredientToFurniture;
  ZEVE_ASSET_FIELDS(ingredientToFurniture)

  // The producing kind, or null.
  Tessarets::FurnitureData::FurnitureBaseSO* GetFurniture(const IngredientData* ingredient) const {
    for (const auto& entry : ingredientToFurniture)
      if (entry.key.get() == ingredient) return entry.value.get();
    return nullptr;
  }
};
