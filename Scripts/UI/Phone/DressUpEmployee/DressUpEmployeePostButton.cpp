/*
 * Registers the part-timer list's entry component; its behaviour is all inherited.
 */
#include "Scripts/UI/Phone/DressUpEmployee/DressUpEmployeePostButton.h"

#include "Engine/Core/ComponentFactory.h"

ZEVE_REGISTER_COMPONENT(DressUpEmployeePostButton);
