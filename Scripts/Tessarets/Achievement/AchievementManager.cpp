#include "Scripts/Tessarets/Achievement/AchievementManager.h"

#include "Engine/Core/ComponentFactory.h"

ZEVE_REGISTER_COMPONENT(AchievementManager);
