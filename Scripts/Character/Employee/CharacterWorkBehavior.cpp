#include "Scripts/Character/Employee/CharacterWorkBehavior.h"

#include "Engine/Core/ComponentFactory.h"
#include "Scripts/Furniture/BaseClass/InteractFurnitureBase.h"

ZEVE_REGISTER_COMPONENT(CharacterWorkBehavior);

bool CharacterWorkBehavior::IsDontHaveReserveWork() const { return !reserveWork; }
