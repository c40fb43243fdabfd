#pragma once
// The player's inventory asset. For now only the stock: one entry per raw ingredient, in
// catalogue order. Money, stars and zone levels come with the economy.
#include <vector>

#include "Engine/Data/DataAsset.h"
#include "Scripts/Inventory/IngredientDataGroup.h"

class InventorySO : public zeve::DataAsset {
 public:
  std::vector<IngredientDataGroup> allIngredientData;
  ZEVE_ASSET_FIELDS(allIngredientData)

  // The ingredient's stock entry, or null.
  IngredientDataGroup* GetIngredientDataGroup(const IngredientData* ingredient);
};
