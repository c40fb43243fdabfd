#include "Scripts/Tessarets/FoodData/IngredientData.h"

#include "Engine/Data/AssetDatabase.h"
#include "Scripts/Inventory/InventoryManager.h"

ZEVE_REGISTER_ASSET(IngredientData);

bool IngredientData::IsAvailable(int amount) {
  if (isInfiniteIngredient) return true;
  InventoryManager* inventory = InventoryManager::Instance;
  return inventory && inventory->CheckAvailable(this, amount);
}

void IngredientData::UnlockIngredient() {
  if (isUnlock) return;
  isUnlock = true;
  isNew = true;
}
