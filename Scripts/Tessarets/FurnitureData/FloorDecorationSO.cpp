/*
 * Registers the floor decoration type; its methods are inline in the class.
 */
#include "Scripts/Tessarets/FurnitureData/FloorDecorationSO.h"

#include "Engine/Core/FieldsRead.h"
#include "Engine/Data/AssetDatabase.h"

namespace Tessarets::FurnitureData {
ZEVE_REGISTER_ASSET(FloorDecorationSO);
}
