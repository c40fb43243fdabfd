#include "Scripts/Camera/CameraController.h"

#include "Engine/Core/ComponentFactory.h"

ZEVE_REGISTER_COMPONENT(CameraController);
