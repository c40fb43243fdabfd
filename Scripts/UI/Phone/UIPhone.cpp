#include "Scripts/UI/Phone/UIPhone.h"

#include "Engine/Core/ComponentFactory.h"

ZEVE_REGISTER_COMPONENT(UIPhone);
