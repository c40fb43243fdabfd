/*
 * Registers the cursor marker, which carries data and no logic.
 */
#include "Scripts/Mouse/ChangeMouseOverOnSelect.h"

#include "Engine/Core/ComponentFactory.h"

ZEVE_REGISTER_COMPONENT(ChangeMouseOverOnSelect);
