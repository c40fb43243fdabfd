#include "Scripts/WorkInRestaurant/WorkManager.h"

#include "Engine/Core/ComponentFactory.h"

ZEVE_REGISTER_COMPONENT(WorkManager);
