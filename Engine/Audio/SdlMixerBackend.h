#pragma once
// The sound card, through SDL2_mixer: the mixer opens the device and our SoftMixer fills it
// from the audio thread (a music hook), so seeking, positions and loops are exact.
#include <SDL_stdinc.h>

#include <atomic>

#include "Engine/Audio/AudioBackend.h"

namespace zeve {

class SdlMixerBackend : public AudioBackend {
 public:
  ~SdlMixerBackend() override { Close(); }
  const char* Name() const override { return "sdl_mixer"; }
  bool Open(SoftMixer& mixer) override;
  void Close() override;
  bool NeedsSamples() const override { return true; }
  void Suspend() override { suspended_ = true; }
  void Wakeup() override { suspended_ = false; }

 private:
  static void Fill(void* self, Uint8* stream, int len);

  SoftMixer* mixer_ = nullptr;
  bool opened_ = false;
  bool ownsSubsystem_ = false;
  std::atomic<bool> suspended_{false};
};

}  // namespace zeve
