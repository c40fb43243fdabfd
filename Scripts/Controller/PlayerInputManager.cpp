#include "Scripts/Controller/PlayerInputManager.h"

#include "Engine/Core/ComponentFactory.h"

namespace Controller {
ZEVE_REGISTER_COMPONENT(PlayerInputManager);
}
