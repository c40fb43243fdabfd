#include "Scripts/UI/ExpansionSign.h"

#include "Engine/Core/ComponentFactory.h"

void ExpansionSign::CheckToClose() {}

ZEVE_REGISTER_COMPONENT(ExpansionSign);
