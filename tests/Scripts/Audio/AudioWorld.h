#pragma once
// A test world with the game's own audio data on the recording back end (and preferences in the
// world's data folder). Step() runs a frame and then the engine's per-frame render.
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "Engine/Audio/AudioEngine.h"
#include "Engine/Audio/RecordingAudioBackend.h"
#include "support/TestWorld.h"

namespace zeve::test {

class AudioWorld : public TestWorld {
 public:
  AudioWorld() { Audio(); }

  AudioEngine& audio() { return AudioEngine::Get(); }
  // One frame of `ms` milliseconds: the fake clock moves, the frame runs, reports go out.
  void Step(double ms = 1000.0 / 60.0, int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      recorder().AdvanceMs(ms);
      TestWorld::Step();
      RenderAudioFrame();
    }
  }
};

}  // namespace zeve::test
