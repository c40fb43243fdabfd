#pragma once
// Where the engine's voices end up. Every back end drives the same SoftMixer: the SDL one
// mixes it into the sound card, the silent one moves it on by the wall clock, the recording
// fake moves it only when a test says so and keeps a transcript of what the game asked for.
#include "Engine/Audio/AudioCall.h"

namespace zeve {

class SoftMixer;

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  virtual const char* Name() const = 0;
  // Opens the output for this mixer; false when it cannot (the engine then goes silent).
  virtual bool Open(SoftMixer& mixer) = 0;
  virtual void Close() = 0;
  // Only a back end that is heard needs the clips' samples; the others need their lengths.
  virtual bool NeedsSamples() const = 0;
  // Once per frame on the main thread, before the engine collects finished voices.
  virtual void Update() {}
  // The game lost or regained the foreground.
  virtual void Suspend() {}
  virtual void Wakeup() {}
  // Only a back end that keeps the calls gets them: the engine builds none for the others.
  virtual bool KeepsCalls() const { return false; }
  virtual void Record(const AudioCall&) {}
};

}  // namespace zeve
