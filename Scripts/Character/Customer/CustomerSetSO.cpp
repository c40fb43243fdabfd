/*
 * Registers CustomerSetSO with the asset database, so customer sets load as data.
 */
#include "Scripts/Character/Customer/CustomerSetSO.h"

#include "Engine/Core/FieldsRead.h"
#include "Engine/Data/AssetDatabase.h"

ZEVE_REGISTER_ASSET(CustomerSetSO);
