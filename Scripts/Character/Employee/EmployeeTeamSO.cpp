#include "Scripts/Character/Employee/EmployeeTeamSO.h"

#include "Engine/Data/AssetDatabase.h"

ZEVE_REGISTER_ASSET(EmployeeTeamSO);
