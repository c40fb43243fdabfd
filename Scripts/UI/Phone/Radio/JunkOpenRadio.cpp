#include "Scripts/UI/Phone/Radio/JunkOpenRadio.h"

#include "Engine/Core/ComponentFactory.h"

ZEVE_REGISTER_COMPONENT(JunkOpenRadio);
