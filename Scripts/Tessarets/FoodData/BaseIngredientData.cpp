/*
 * Finds the raw ingredient behind any ingredient; a null chain result stays null through the cast.
 */
#include "Scripts/Tessarets/FoodData/BaseIngredientData.h"

#include "Scripts/Tessarets/FoodData/IngredientData.h"

IngredientData* BaseIngredientData::RootOf(BaseIngredientData* ingredient) {
  return ingredient ? dynamic_cast<IngredientData*>(ingredient->GetBaseIngredientData()) : nullptr;
}
