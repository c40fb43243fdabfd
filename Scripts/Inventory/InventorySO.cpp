#include "Scripts/Inventory/InventorySO.h"

#include "Engine/Data/AssetDatabase.h"

ZEVE_REGISTER_ASSET(InventorySO);

IngredientDataGroup* InventorySO::GetIngredientDataGroup(const IngredientData* ingredient) {
  if (!ingredient) return nullptr;
  for (IngredientDataGroup& entry : allIngredientData)
    if (entry.ingredientDataSO.get() == ingredient) return &entry;
  return nullptr;
}
