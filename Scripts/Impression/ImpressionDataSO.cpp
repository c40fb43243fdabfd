/*
 * Registers ImpressionDataSO as an asset type with the engine.
 */
#include "Scripts/Impression/ImpressionDataSO.h"

#include "Engine/Data/AssetDatabase.h"

ZEVE_REGISTER_ASSET(ImpressionDataSO);
