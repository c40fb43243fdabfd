/*
 * Registers the team asset; its lists and head count are header-only.
 */
#include "Scripts/Tessarets/EmployeeData/EmployeeTeamSO.h"

#include "Engine/Data/AssetDatabase.h"

using Tessarets::EmployeeData::EmployeeTeamSO;
ZEVE_REGISTER_ASSET(EmployeeTeamSO);
