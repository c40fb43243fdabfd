/*
 * Registers the global light asset, which takes its behaviour from LightBaseSO.
 */
#include "Scripts/Tessarets/Glow2D/GlobalLightSO.h"

#include "Engine/Core/FieldsRead.h"
#include "Engine/Data/AssetDatabase.h"

namespace Tessarets::Glow2D {
ZEVE_REGISTER_ASSET(GlobalLightSO);
}
