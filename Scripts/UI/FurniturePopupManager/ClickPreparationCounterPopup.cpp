#include "Scripts/UI/FurniturePopupManager/ClickPreparationCounterPopup.h"

#include "Engine/Core/ComponentFactory.h"

ZEVE_REGISTER_COMPONENT(ClickPreparationCounterPopup);
