/*
 * Counts real frame time while a condition is awaited, and ends the wait with one logged result.
 */
#include "Scripts/Twitch/ConnectionCheck.h"

#include <cstdio>

#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"

std::string ConnectionCheck::Seconds(double seconds) {
  char text[32];
  std::snprintf(text, sizeof text, "%.6g", seconds);
  return text;
}

ConnectionCheck::Result ConnectionCheck::Tick(bool condition) {
  if (!running_) return Result::Idle;
  // Tested before the clock, so a condition that holds on the very frame the timeout is reached
  // still succeeds.
  if (condition) {
    running_ = false;
    zeve::Log::Info("Success: ค่าถูกเปลี่ยนแล้วภายใน " + Seconds(elapsed_) + " วินาที");
    return Result::Succeeded;
  }
  if (elapsed_ >= timeout_) {
    running_ = false;
    zeve::Log::Error("Error: Timeout - ค่าไม่เปลี่ยนภายใน " + Seconds(timeout_) + " วินาที");
    return Result::TimedOut;
  }
  elapsed_ += zeve::Time::unscaledDeltaTime;
  return Result::Running;
}
