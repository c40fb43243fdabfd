#pragma once
// Frame time, set by the frame loop at the start of each frame. The values live in the state
// home; the names below are bound to them, so a reset of the home starts time again.
#include "Engine/Core/EngineState.h"

namespace zeve {

struct TimeState {
  float deltaTime = 0;
  float unscaledDeltaTime = 0;
  float timeScale = 1;
  double time = 0;
  double unscaledTime = 0;
  int frameCount = 0;
  float maximumDeltaTime = 1.0f / 3.0f;
  void Reset() { *this = TimeState(); }
};

struct Time {
  static inline float& deltaTime = EngineState::Of<TimeState>().deltaTime;  // game seconds this frame (scaled)
  static inline float& unscaledDeltaTime = EngineState::Of<TimeState>().unscaledDeltaTime;  // real seconds this frame
  static inline float& timeScale = EngineState::Of<TimeState>().timeScale;  // 0 pauses game time
  static inline double& time = EngineState::Of<TimeState>().time;          // game time since start
  static inline double& unscaledTime = EngineState::Of<TimeState>().unscaledTime;  // real time (fixed steps headless)
  static inline int& frameCount = EngineState::Of<TimeState>().frameCount;
  static inline float& maximumDeltaTime = EngineState::Of<TimeState>().maximumDeltaTime;  // a long stall counts as this
  static double realtimeSinceStartup() { return unscaledTime; }
  static void Reset() {
    TimeState& s = EngineState::Of<TimeState>();
    const float keepMaximum = s.maximumDeltaTime;  // a setting of the loop, not a frame's time
    s.Reset();
    s.maximumDeltaTime = keepMaximum;
  }
};

}  // namespace zeve
