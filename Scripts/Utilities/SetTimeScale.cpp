#include "Scripts/Utilities/SetTimeScale.h"

#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/Time.h"

ZEVE_REGISTER_COMPONENT(SetTimeScale);

void SetTimeScale::SetTimeScaleSpeed(float value) { zeve::Time::timeScale = value; }
