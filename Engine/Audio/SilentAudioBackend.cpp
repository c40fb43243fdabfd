#include "Engine/Audio/SilentAudioBackend.h"

#include <cmath>

#include "Engine/Audio/SoftMixer.h"

namespace zeve {

bool SilentAudioBackend::Open(SoftMixer& mixer) {
  mixer_ = &mixer;
  last_ = std::chrono::steady_clock::now();
  return true;
}

void SilentAudioBackend::Update() {
  const auto now = std::chrono::steady_clock::now();
  const double seconds = std::chrono::duration<double>(now - last_).count();
  last_ = now;
  if (!mixer_ || suspended_) return;
  const double frames = seconds * mixer_->SampleRate() + carry_;
  const double whole = std::floor(frames);
  carry_ = frames - whole;
  mixer_->Advance(static_cast<std::int64_t>(whole));
}

void SilentAudioBackend::Wakeup() {
  if (!suspended_) return;
  suspended_ = false;
  last_ = std::chrono::steady_clock::now();  // time spent suspended does not play
}

}  // namespace zeve
