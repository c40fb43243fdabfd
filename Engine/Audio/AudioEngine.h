#pragma once
// The audio middleware's per-frame pump. Stand-in until the audio engine lands: no engine is
// installed, so Current() is null and there is nothing to wake or render.
namespace zeve {

class AudioEngine {
 public:
  // Resumes output after the platform suspended it.
  void WakeupFromSuspend() {}
  // Mixes the frame's audio and delivers finished-event reports on the main thread.
  void RenderAudio() {}
  // The engine the game talks to, or null.
  static AudioEngine* Current() { return nullptr; }
};

}  // namespace zeve
