#include "Scripts/Audio/SonavoAmbientController.h"

#include "Engine/Core/ComponentFactory.h"

void SonavoAmbientController::AmbientPlay(Season) {}

ZEVE_REGISTER_COMPONENT(SonavoAmbientController);
