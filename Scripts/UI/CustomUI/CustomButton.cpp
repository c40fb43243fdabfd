#include "Scripts/UI/CustomUI/CustomButton.h"

#include "Engine/Core/ComponentFactory.h"

ZEVE_REGISTER_COMPONENT(CustomButton);
