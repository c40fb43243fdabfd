#pragma once
// The HUD's day circle: a clock hand that turns from 90° at the start of an Open phase to
// -90° when it runs out. This component turns its own object, the hand.
#include "Engine/Core/Component.h"

class DayCircleUI : public zeve::Behaviour {
 public:
  // Hand at currentTime × 180 / openDuration − 90 degrees. An openDuration that is not above 0
  // gives no angle, so the hand stays where it is.
  virtual void HalfCircleTimer(float currentTime, float openDuration);
  // Hand back to the start of a day (90°).
  virtual void ResetHandClock();
};
