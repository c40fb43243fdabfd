#include "Scripts/Character/Customer/CustomerBehavior.h"

#include "Engine/Core/ComponentFactory.h"

ZEVE_REGISTER_COMPONENT(CustomerBehavior);
