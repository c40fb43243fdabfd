/*
 * Registers the expansion price table as a data asset type.
 */
#include "Scripts/Building/Zone/Data/ExpandZoneData.h"

#include "Engine/Core/FieldsRead.h"
#include "Engine/Data/AssetDatabase.h"

namespace Zone::Data {
ZEVE_REGISTER_ASSET(ExpandZoneData);
}
