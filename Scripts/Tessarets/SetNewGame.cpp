#include "Scripts/Tessarets/SetNewGame.h"

#include "Engine/Data/AssetDatabase.h"

ZEVE_REGISTER_ASSET(SetNewGame);
