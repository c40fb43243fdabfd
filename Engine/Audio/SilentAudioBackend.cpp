#include "Engine/Audio/SilentAudioBackend.h"

#include <cmath>

#include "Engine/Audio/SoftMixer.h"
#include "Engine/Core/Time.h"

namespace zeve {

double SilentAudioBackend::Now() const {
  if (clock_ == Clock::Frame) return Time::unscaledTime;
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

bool SilentAudioBackend::Open(SoftMixer& mixer) {
  mixer_ = &mixer;
  last_ = Now();
  return true;
}

void SilentAudioBackend::Update() {
  const double now = Now();
  double seconds = now - last_;
  last_ = now;
  if (seconds < 0) seconds = 0;  // the frame clock was reset (a new run in the same process)
  if (!mixer_ || suspended_) return;  // time spent suspended does not play
  const double frames = seconds * mixer_->SampleRate() + carry_;
  const double whole = std::floor(frames);
  carry_ = frames - whole;
  mixer_->Advance(static_cast<std::int64_t>(whole));
}

}  // namespace zeve
