#pragma once
// Time formatting for clocks and timers.
#include <string>

class OperationHelper {
 public:
  // "H:MM:SS": hours without leading zero, minutes mod 60, and the seconds within the minute
  // floored to hundredths and then printed rounded to a whole number, so 59.996 shows "60".
  // A value that is not finite is logged and shown as 0.
  static std::string FormatTime(float seconds);
};
