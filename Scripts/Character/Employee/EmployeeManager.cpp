#include "Scripts/Character/Employee/EmployeeManager.h"

#include "Engine/Core/ComponentFactory.h"

ZEVE_REGISTER_COMPONENT(EmployeeManager);
