#pragma once
// A station's change of work time as the kitchen panel and the collection book write it: signed,
// to the hundredth ("-1.50s", "3.50s", "-0.25s"), in minutes and whole seconds from a minute on
// ("-1m : 15s"). Rounded to the hundredth, so -1.05 reads "-1.05s" and not "-1.04s".
#include <string>

namespace UI {

// No change reads "0s", or "0.00s" with zeroWithDigits (a station's only figure).
std::string SignedStationTime(float seconds, bool zeroWithDigits = false);
// "current => next", each part as above.
std::string SignedStationTimeChange(float current, float next);

}  // namespace UI
