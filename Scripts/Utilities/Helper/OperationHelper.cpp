#include "Scripts/Utilities/Helper/OperationHelper.h"

#include <cmath>
#include <cstdio>

#include "Engine/Core/Log.h"

namespace {
// A whole number with at least two digits ("05", "60", "-02"); whole numbers in, so no UB
// converting a huge float to int.
std::string TwoDigits(double whole) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%s%02.0f", whole < 0 ? "-" : "", std::fabs(whole));
  return buf;
}
}  // namespace

std::string OperationHelper::FormatTime(float seconds) {
  if (!std::isfinite(seconds)) {
    zeve::Log::Error("FormatTime: the time is not a number; showing 0:00:00");
    seconds = 0;
  }
  double hours = std::trunc(seconds / 3600.0f);
  double minutes = std::fmod(std::trunc(seconds / 60.0f), 60.0);
  float inMinute = std::floor(std::fmod(seconds, 60.0f) * 100.0f) / 100.0f;
  double shown = std::round(static_cast<double>(inMinute));  // halves away from zero
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.0f", hours + 0.0);  // + 0.0 turns -0 into 0
  return std::string(buf) + ":" + TwoDigits(minutes) + ":" + TwoDigits(shown);
}
