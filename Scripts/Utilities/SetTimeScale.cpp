/*
 * Passes the given speed to the global time scale under the request name SetTime also uses.
 */
#include "Scripts/Utilities/SetTimeScale.h"

#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/TimeScale.h"
#include "Scripts/Utilities/Tool/SetTime.h"

ZEVE_REGISTER_COMPONENT(SetTimeScale);

void SetTimeScale::SetTimeScaleSpeed(float value) { zeve::TimeScale::Request(Utilities::Tool::kToolSpeedRequest, value); }
