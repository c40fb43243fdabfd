#include "Scripts/UI/FurniturePopupManager/ClickCookingCounterPopup.h"

#include "Engine/Core/ComponentFactory.h"

ZEVE_REGISTER_COMPONENT(ClickCookingCounterPopup);
