/*
 * Forwards the given speed to the global time scale under the shared request name.
 */
#include "Scripts/Utilities/Tool/SetTime.h"

#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/TimeScale.h"

namespace Utilities::Tool {

ZEVE_REGISTER_COMPONENT(SetTime);

void SetTime::Time(float time) { zeve::TimeScale::Request(kToolSpeedRequest, time); }

}  // namespace Utilities::Tool
