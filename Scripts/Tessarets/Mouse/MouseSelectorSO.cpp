/*
 * Registers the cursor picture asset type with the asset database.
 */
#include "Scripts/Tessarets/Mouse/MouseSelectorSO.h"

#include "Engine/Core/FieldsRead.h"
#include "Engine/Data/AssetDatabase.h"

namespace Tessarets::Mouse {
ZEVE_REGISTER_ASSET(MouseSelectorSO);
}
