#pragma once
// Frame time, set by the frame loop at the start of each frame.
namespace zeve {

struct Time {
  static inline float deltaTime = 0;          // seconds of game time this frame (scaled)
  static inline float unscaledDeltaTime = 0;  // seconds of real time this frame
  static inline float timeScale = 1;          // global time scale; 0 pauses game time
  static inline double time = 0;              // game time since start
  static inline double unscaledTime = 0;      // real time since start (fixed steps when headless)
  static inline int frameCount = 0;
  static inline float maximumDeltaTime = 1.0f / 3.0f;  // a long stall counts as at most this much
  static double realtimeSinceStartup() { return unscaledTime; }
  static void Reset() {
    deltaTime = unscaledDeltaTime = 0;
    timeScale = 1;
    time = unscaledTime = 0;
    frameCount = 0;
  }
};

}  // namespace zeve
