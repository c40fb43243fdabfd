#include "Scripts/Character/Customer/CustomerManager.h"

#include "Engine/Core/ComponentFactory.h"

ZEVE_REGISTER_COMPONENT(CustomerManager);
