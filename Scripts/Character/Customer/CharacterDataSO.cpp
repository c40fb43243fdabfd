#include "Scripts/Character/Customer/CharacterDataSO.h"

#include "Engine/Data/AssetDatabase.h"

ZEVE_REGISTER_ASSET(CharacterDataSO);
