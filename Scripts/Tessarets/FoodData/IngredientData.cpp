/*
 * Answers whether a raw ingredient is in stock, by asking the inventory, and records when the
 * player first gets to know it.
 */
#include "Scripts/Tessarets/FoodData/IngredientData.h"

#include "Engine/Core/FieldsRead.h"
#include "Engine/Data/AssetDatabase.h"
#include "Engine/Save/ZSV.h"
#include "Scripts/Inventory/InventoryManager.h"
#include "Scripts/Tessarets/GoogleSheetData/PackageCookingDatalist.h"

ZEVE_REGISTER_ASSET(IngredientData);

bool IngredientData::IsAvailable(int amount) {
  // Checked before the inventory, so infinite ingredients are available even when no inventory
  // exists; finite ones are then unavailable.
  if (isInfiniteIngredient) return true;
  InventoryManager* inventory = InventoryManager::Instance;
  return inventory && inventory->CheckAvailable(this, amount);
}

void IngredientData::UnlockIngredient() {
  // A repeated unlock must not bring back a new mark the player has already cleared.
  if (isUnlock) return;
  isUnlock = true;
  isNew = true;
}

void IngredientData::InitData(const SheetRow& item, const PackageCookingDatalist& cookingDatalist) {
  ingredientSprite = PackageCookingDatalist::SpriteByName(cookingDatalist.IngredientSprite, sheet::Text(item.second, "IngredientSprite"));
}

ZSV_ASSET_WRITER(IngredientData)
