#pragma once
#include "Engine/Core/Component.h"

namespace Utilities::Tool {

// The request the speed controls make on the global time scale. SetTime and SetTimeScale are two
// bindings of one control, so they share it and the latest of the two wins; the day's pause
// still wins over both.
inline constexpr const char* kToolSpeedRequest = "tool speed";

// Interface controls bind to this to change the global time scale.
class SetTime : public zeve::Behaviour {
 public:
  void Time(float time);
};

}  // namespace Utilities::Tool
