/*
 * Combines named requests into the one Time::timeScale. Request and Release edit the live list,
 * which holds at most one entry per name. Apply then works out the product anew, so requests may
 * end in any order.
 */
#include "Engine/Core/TimeScale.h"

#include <algorithm>
#include <string>
#include <vector>

#include "Engine/Core/EngineState.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"

namespace zeve {
namespace {

struct Asked {
  std::string name;
  float scale;
};

struct Requests {
  std::vector<Asked> live;
  void Reset() {
    live.clear();
    Time::timeScale = 1;
  }
};

std::vector<Asked>& Live() { return EngineState::Of<Requests>().live; }

// Scales of 0.5 and 3 give 1.5; an empty list gives 1.
void Apply() {
  float scale = 1;
  for (const Asked& r : Live()) {
    // Zero wins outright; multiplied with an infinite scale it would give NaN.
    if (r.scale == 0) {
      scale = 0;
      break;
    }
    scale *= r.scale;
  }
  Time::timeScale = scale;
}

}  // namespace

bool TimeScale::Request(std::string_view name, float scale) {
  // The negated test refuses NaN as well as negative scales.
  if (!(scale >= 0)) {
    Log::Error("TimeScale: " + std::to_string(scale) + " asked by \"" + std::string(name) +
               "\" is not a time scale (use 0 or more); the time scale stays " + std::to_string(Time::timeScale));
    return false;
  }
  std::vector<Asked>& live = Live();
  auto it = std::find_if(live.begin(), live.end(), [&](const Asked& r) { return r.name == name; });
  // A factor of 1 changes no product, so it is kept as no entry, which Requested also reads as 1.
  if (scale == 1) {
    if (it != live.end()) live.erase(it);
  } else if (it != live.end()) {
    it->scale = scale;
  } else {
    live.push_back({std::string(name), scale});
  }
  Apply();
  return true;
}

void TimeScale::Release(std::string_view name) {
  std::erase_if(Live(), [&](const Asked& r) { return r.name == name; });
  Apply();
}

float TimeScale::Requested(std::string_view name) {
  for (const Asked& r : Live())
    if (r.name == name) return r.scale;
  return 1;
}

}  // namespace zeve
