#include "Scripts/Devices/WindowController.h"

#include "Engine/Core/ComponentFactory.h"

ZEVE_REGISTER_COMPONENT(WindowController);
