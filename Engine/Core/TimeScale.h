#pragma once
// TimeScale: the one writer of Time::timeScale. A part of the game that wants game time to run
// at another speed asks under a name of its own (the day's pause, a tool's speed-up) and lets go
// when done; a later request under the same name replaces that name's earlier one.
//
// Which wins: a request of 0 is a pause, and a pause wins over every speed-up, so a tool cannot
// undo the day's pause and the tool's speed comes back once the pause is let go. Otherwise the
// live requests multiply; a request of 1 is the same as none. With no request the scale is 1,
// and with one requester it is exactly what that requester asked for.
// Main thread only.
#include <string_view>

namespace zeve {

class TimeScale {
 public:
  // False, logged, and nothing changes for a negative or non-number scale.
  static bool Request(std::string_view name, float scale);
  static void Release(std::string_view name);
  // What name asks for, 1 when it asks for nothing.
  static float Requested(std::string_view name);
};

}  // namespace zeve
