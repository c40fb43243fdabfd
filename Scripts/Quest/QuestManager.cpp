#include "Scripts/Quest/QuestManager.h"

#include "Engine/Core/ComponentFactory.h"

ZEVE_REGISTER_COMPONENT(QuestManager);
