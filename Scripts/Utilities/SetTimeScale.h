#pragma once
// Interface controls bind to these to change the global time scale.
#include "Engine/Core/Component.h"

class SetTimeScale : public zeve::Behaviour {
 public:
  void SetTimeScaleSpeed(float value);
};
