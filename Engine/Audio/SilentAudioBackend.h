#pragma once
// For headless runs: nothing is heard, but voices move on with the wall clock, so end and
// position reports arrive when they would with a sound card.
#include <chrono>

#include "Engine/Audio/AudioBackend.h"

namespace zeve {

class SilentAudioBackend : public AudioBackend {
 public:
  const char* Name() const override { return "silent"; }
  bool Open(SoftMixer& mixer) override;
  void Close() override { mixer_ = nullptr; }
  bool NeedsSamples() const override { return false; }
  void Update() override;
  void Suspend() override { suspended_ = true; }
  void Wakeup() override;

 private:
  SoftMixer* mixer_ = nullptr;
  std::chrono::steady_clock::time_point last_;
  double carry_ = 0;  // part of a frame left over from the last update
  bool suspended_ = false;
};

}  // namespace zeve
