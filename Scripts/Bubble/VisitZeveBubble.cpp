/*
 * Registers the component so that the factory knows its type.
 */
#include "Scripts/Bubble/VisitZeveBubble.h"

#include "Engine/Core/ComponentFactory.h"

ZEVE_REGISTER_COMPONENT(VisitZeveBubble);
