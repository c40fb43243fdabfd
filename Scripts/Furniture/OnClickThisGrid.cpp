/*
 * Registers the click relay OnClickThisGrid as a component.
 */
#include "Scripts/Furniture/OnClickThisGrid.h"

#include "Engine/Core/ComponentFactory.h"

ZEVE_REGISTER_COMPONENT(OnClickThisGrid);
