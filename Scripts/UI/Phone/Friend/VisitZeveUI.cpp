/*
 * Only registers the component; its one method is empty in the header.
 */
#include "Scripts/UI/Phone/Friend/VisitZeveUI.h"

#include "Engine/Core/ComponentFactory.h"

ZEVE_REGISTER_COMPONENT(VisitZeveUI);
