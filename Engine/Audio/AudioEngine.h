#pragma once
// The audio middleware's per-frame pump. Stand-in until the audio engine lands: the silent
// layer needs no pump, so both calls do nothing.
namespace zeve {

class AudioEngine {
 public:
  // Resumes output after the platform suspended it (focus loss on some devices).
  static void WakeupFromSuspend() {}
  // Mixes the frame's audio and delivers finished-event reports on the main thread.
  static void RenderAudio() {}
};

}  // namespace zeve
