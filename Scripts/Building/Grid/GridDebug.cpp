/*
 * Registers the overlay square's component type with the engine's component factory.
 */
#include "Scripts/Building/Grid/GridDebug.h"

#include "Engine/Core/ComponentFactory.h"

namespace Grid {
ZEVE_REGISTER_COMPONENT(GridDebug);
}
