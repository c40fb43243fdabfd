#pragma once
// The tests' back end: silent, with a clock that only moves when the test calls AdvanceMs,
// and a transcript of every call the game made on the engine.
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Audio/AudioBackend.h"

namespace zeve {

class RecordingAudioBackend : public AudioBackend {
 public:
  const char* Name() const override { return "recording"; }
  bool Open(SoftMixer& mixer) override;
  void Close() override { mixer_ = nullptr; }
  bool NeedsSamples() const override { return false; }
  bool KeepsCalls() const override { return true; }
  void Record(const AudioCall& call) override { calls_.push_back(call); }

  // Moves every voice on; ends and positions show at the engine's next RenderAudio.
  void AdvanceMs(double ms);

  const std::vector<AudioCall>& Calls() const { return calls_; }
  std::vector<std::string> Lines() const;
  std::string Transcript() const;  // lines joined with '\n'
  // How many calls of this kind named `name` (every name when empty).
  int Count(AudioCall::Kind kind, std::string_view name = {}) const;
  void Clear() { calls_.clear(); }

 private:
  SoftMixer* mixer_ = nullptr;
  std::vector<AudioCall> calls_;
  double carry_ = 0;
};

}  // namespace zeve
