#pragma once
// Sounds land on a recording back end, so tests can count what was posted. Create it before the
// world: the sound player finds the engine when it wakes.
#include <memory>

#include "Engine/Audio/AudioEngine.h"
#include "Engine/Audio/RecordingAudioBackend.h"
#include "Engine/Prefs/Prefs.h"
#include "support/TempDir.h"

namespace zeve::test {

struct RecordedAudio {
  RecordedAudio() {
    zeve::Prefs::SetFile(dir / "prefs.json");
    auto backend = std::make_unique<zeve::RecordingAudioBackend>();
    recorder = backend.get();
    auto engine = std::make_unique<zeve::AudioEngine>(std::move(backend));
    engine->Initialize();
    zeve::AudioEngine::Install(std::move(engine));
  }
  ~RecordedAudio() {
    zeve::AudioEngine::Uninstall();
    zeve::Prefs::SetFile({});
  }
  int Posts(const char* event) const { return recorder->Count(zeve::AudioCall::Kind::Post, event); }

  zeve::test::TempDir dir;
  zeve::RecordingAudioBackend* recorder = nullptr;
};

}  // namespace zeve::test
