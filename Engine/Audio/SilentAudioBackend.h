#pragma once
// For headless runs: nothing is heard, but voices move on with a clock, so end and position
// reports arrive when they would with a sound card. The frame clock follows the game's real
// time (Time::unscaledTime, fixed steps in a headless run); the wall clock follows the machine.
#include <chrono>

#include "Engine/Audio/AudioBackend.h"

namespace zeve {

class SilentAudioBackend : public AudioBackend {
 public:
  enum class Clock { Wall, Frame };
  explicit SilentAudioBackend(Clock clock = Clock::Wall) : clock_(clock) {}

  const char* Name() const override { return "silent"; }
  bool Open(SoftMixer& mixer) override;
  void Close() override { mixer_ = nullptr; }
  bool NeedsSamples() const override { return false; }
  void Update() override;
  void Suspend() override { suspended_ = true; }
  void Wakeup() override { suspended_ = false; }

 private:
  double Now() const;

  const Clock clock_;
  SoftMixer* mixer_ = nullptr;
  double last_ = 0;
  double carry_ = 0;  // part of a frame left over from the last update
  bool suspended_ = false;
};

}  // namespace zeve
