#include "Scripts/Utilities/Tool/SetTime.h"

#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/Time.h"

namespace Utilities::Tool {

ZEVE_REGISTER_COMPONENT(SetTime);

void SetTime::Time(float time) { zeve::Time::timeScale = time; }

}  // namespace Utilities::Tool
