#include "Scripts/Inventory/InventorySO.h"

#include "Engine/Core/Log.h"
#include "Engine/Data/AssetDatabase.h"
#include "Scripts/Tessarets/FoodData/IngredientData.h"

ZEVE_REGISTER_ASSET(InventorySO);

IngredientDataGroup* InventorySO::GetIngredientDataGroup(const IngredientData* ingredient) {
  if (!ingredient) return nullptr;
  for (IngredientDataGroup& entry : allIngredientData)
    if (entry.ingredientDataSO.get() == ingredient) return &entry;
  return nullptr;
}

void InventorySO::AddDataToManage(const PackageCookingDatalist& package) {
  if (package.IngredientDataList.empty()) return;
  zeve::Log::Info("InventorySO: " + std::to_string(package.IngredientDataList.size()) + " ingredients from the sheet");
  // An ingredient already stocked keeps the designer's amounts; only new ones start at 0.
  std::vector<IngredientDataGroup> before = std::move(allIngredientData);
  allIngredientData.clear();
  for (IngredientData* ingredient : package.IngredientDataList) {
    IngredientDataGroup entry;
    for (const IngredientDataGroup& old : before)
      if (old.ingredientDataSO.get() == ingredient) entry = old;
    entry.ingredientDataSO = ingredient;
    allIngredientData.push_back(entry);
  }
}
