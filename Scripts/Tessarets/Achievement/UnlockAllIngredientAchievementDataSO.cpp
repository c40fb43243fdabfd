/*
 * Achievement test that walks the listed categories and fails at the first animal or plant whose
 * product ingredient is still locked. What counts is the product's isUnlock, not that of the
 * animal or plant.
 */
#include "Scripts/Tessarets/Achievement/UnlockAllIngredientAchievementDataSO.h"

#include "Engine/Core/FieldsRead.h"
#include "Engine/Data/AssetDatabase.h"
#include "Scripts/Tessarets/FurnitureData/AnimalDataSO.h"
#include "Scripts/Tessarets/FurnitureData/PlantDataSO.h"

namespace Tessarets::Achievement {

bool UnlockAllIngredientAchievementDataSO::CheckAchievements(const AchievementManager::AchievementObject& data) {
  (void)data;
  FurnitureData::FurnitureManageSo* catalogue = furnitureManageSo.get();
  // With no categories the loop would find nothing locked and pass, so that case fails here.
  if (!catalogue || subGroupList.empty()) return false;
  for (FurnitureData::FurnitureCategoryBase category : subGroupList) {
    const FurnitureData::FurnitureData* group = catalogue->GetFurnitureData(category);
    if (!group) return false;
    for (const auto& ref : group->furnitureSoList) {
      const IngredientData* product = nullptr;
      if (const auto* animal = dynamic_cast<const FurnitureData::AnimalDataSO*>(ref.get())) {
        // An animal with a random product is left out, so its productIngredient is not looked at.
        if (animal->isRandomProduct) continue;
        product = animal->productIngredient.get();
      } else if (const auto* plant = dynamic_cast<const FurnitureData::PlantDataSO*>(ref.get())) {
        product = plant->productIngredient.get();
      } else {
        // Kinds that are neither animal nor plant, and empty references, are passed over.
        continue;
      }
      // A missing product counts as locked.
      if (!product || !product->isUnlock) return false;
    }
  }
  return true;
}

}  // namespace Tessarets::Achievement

using Tessarets::Achievement::UnlockAllIngredientAchievementDataSO;
ZEVE_REGISTER_ASSET(UnlockAllIngredientAchievementDataSO);
