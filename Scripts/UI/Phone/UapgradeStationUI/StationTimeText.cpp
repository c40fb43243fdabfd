/*
 * Rounds to whole hundredths first and does the rest in integers, so the choice of format and the
 * digits shown agree.
 */
#include "Scripts/UI/Phone/UapgradeStationUI/StationTimeText.h"

#include <cmath>
#include <cstdio>

namespace UI {

std::string SignedStationTime(float seconds, bool zeroWithDigits) {
  if (!std::isfinite(seconds)) seconds = 0;
  // -1.05f is stored as about -1.04999995; rounding its magnitude gives 105, hence "-1.05s".
  const long long hundredths = std::llround(std::fabs(static_cast<double>(seconds)) * 100.0);
  if (hundredths == 0) return zeroWithDigits ? "0.00s" : "0s";
  const char* sign = seconds < 0 ? "-" : "";
  char text[64];
  // 59.996 rounds to 6000 and reads "1m : 0s"; 75.99 drops its fraction and reads "1m : 15s".
  if (hundredths >= 6000) {
    const long long whole = hundredths / 100;
    std::snprintf(text, sizeof text, "%s%lldm : %llds", sign, whole / 60, whole % 60);
  } else {
    std::snprintf(text, sizeof text, "%s%lld.%02llds", sign, hundredths / 100, hundredths % 100);
  }
  return text;
}

std::string SignedStationTimeChange(float current, float next) {
  return SignedStationTime(current) + " => " + SignedStationTime(next);
}

}  // namespace UI
