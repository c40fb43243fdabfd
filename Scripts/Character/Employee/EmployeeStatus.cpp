#include "Scripts/Character/Employee/EmployeeStatus.h"

#include "Engine/Core/ComponentFactory.h"

ZEVE_REGISTER_COMPONENT(EmployeeStatus);
