/*
 * Registers the sub-group type with the asset system, nothing more.
 */
#include "Scripts/Tessarets/FoodSubGroup/FoodSubGroupDataSO.h"

#include "Engine/Core/FieldsRead.h"
#include "Engine/Data/AssetDatabase.h"

namespace Tessarets::FoodSubGroup {
ZEVE_REGISTER_ASSET(FoodSubGroupDataSO);
}
