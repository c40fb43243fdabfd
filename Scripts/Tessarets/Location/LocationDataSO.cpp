#include "Scripts/Tessarets/Location/LocationDataSO.h"

#include "Engine/Data/AssetDatabase.h"

ZEVE_REGISTER_ASSET(LocationDataSO);
