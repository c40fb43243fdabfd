#include "Scripts/Character/Employee/EmployeeStatus.h"
#include "Scripts/Character/Employee/EmployeeStatusData.h"

#include "Engine/Core/ComponentFactory.h"

ZEVE_REGISTER_COMPONENT(EmployeeStatus);
ZEVE_REGISTER_COMPONENT(EmployeeStatusData);
