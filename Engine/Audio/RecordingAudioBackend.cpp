/*
 * Drives the mixer by hand and turns the recorded calls into text or counts.
 */
#include "Engine/Audio/RecordingAudioBackend.h"

#include <cmath>

#include "Engine/Audio/SoftMixer.h"

namespace zeve {

bool RecordingAudioBackend::Open(SoftMixer& mixer) {
  mixer_ = &mixer;
  return true;
}

void RecordingAudioBackend::AdvanceMs(double ms) {
  if (!mixer_ || ms <= 0) return;
  // Whole frames only are played and the remainder is carried: at 44100 Hz, 16 ms is 705.6 frames,
  // so the first call moves 705 and the next, with 0.6 carried, moves 706.
  const double frames = ms * mixer_->SampleRate() / 1000.0 + carry_;
  // The small nudge keeps a product such as 440.9999999 from losing a frame; the remainder can
  // then dip below zero, hence the clamp.
  const double whole = std::floor(frames + 1e-6);
  carry_ = std::max(0.0, frames - whole);
  mixer_->Advance(static_cast<std::int64_t>(whole));
}

std::vector<std::string> RecordingAudioBackend::Lines() const {
  std::vector<std::string> out;
  out.reserve(calls_.size());
  for (const AudioCall& c : calls_) out.push_back(c.ToString());
  return out;
}

std::string RecordingAudioBackend::Transcript() const {
  std::string out;
  for (const AudioCall& c : calls_) {
    if (!out.empty()) out += '\n';
    out += c.ToString();
  }
  return out;
}

int RecordingAudioBackend::Count(AudioCall::Kind kind, std::string_view name) const {
  int n = 0;
  for (const AudioCall& c : calls_)
    if (c.kind == kind && (name.empty() || c.name == name)) n++;
  return n;
}

}  // namespace zeve
