/*
 * Registers the asset that maps ingredients to their producers.
 */
#include "Scripts/Tessarets/FoodData/IngredientManageSO.h"

#include "Engine/Core/FieldsRead.h"
#include "Engine/Data/AssetDatabase.h"

ZEVE_REGISTER_ASSET(IngredientManageSO);
