#include "Scripts/Tessarets/FoodData/ProcessedIngredientManageSO.h"

#include "Engine/Data/AssetDatabase.h"

ZEVE_REGISTER_ASSET(ProcessedIngredientManageSO);
