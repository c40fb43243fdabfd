#include "Scripts/Character/Employee/EmployeeStatus.h"

#include "Engine/Core/ComponentFactory.h"
#include "Scripts/Character/Employee/EmployeeStatusData.h"

ZEVE_REGISTER_COMPONENT(EmployeeStatus);
ZEVE_REGISTER_COMPONENT(EmployeeStatusData);
