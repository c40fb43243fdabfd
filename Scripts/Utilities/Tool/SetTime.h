#pragma once
#include "Engine/Core/Component.h"

namespace Utilities::Tool {

// Interface controls bind to this to change the global time scale.
class SetTime : public zeve::Behaviour {
 public:
  void Time(float time);
};

}  // namespace Utilities::Tool
