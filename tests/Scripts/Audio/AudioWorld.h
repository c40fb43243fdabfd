#pragma once
// A test world with the game's own audio data on the recording back end and a fresh
// preferences file. Step() runs a frame and then the engine's per-frame render.
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "Engine/Audio/AudioEngine.h"
#include "Engine/Audio/RecordingAudioBackend.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Prefs/Prefs.h"
#include "support/TempDir.h"
#include "support/TestWorld.h"

namespace zeve::test {

class AudioWorld {
 public:
  AudioWorld() {
    Prefs::SetFile(dir / "prefs.json");
    auto backend = std::make_unique<RecordingAudioBackend>();
    recorder = backend.get();
    auto engine = std::make_unique<AudioEngine>(std::move(backend));
    engine->Initialize();
    AudioEngine::Install(std::move(engine));
  }
  ~AudioWorld() {
    world.reset();  // managers unregister their emitters from the engine first
    AudioEngine::Uninstall();
    Prefs::SetFile({});
  }

  AudioEngine& audio() { return AudioEngine::Get(); }
  GameObject& Create(const std::string& name) { return world->Create(name); }
  // Builds an object from a template, as a scene file would: designer fields before Awake.
  template <class T>
  T& Spawn(const std::string& type, const std::string& fields = "{}") {
    nlohmann::json templ = {{"name", type},
                            {"components", nlohmann::json::array({{{"type", type}, {"fields", nlohmann::json::parse(fields)}}})}};
    GameObject* go = SceneManager::Instantiate(templ, nullptr, &world->scene());
    return *go->GetComponent<T>();
  }
  // One frame of `ms` milliseconds: the fake clock moves, the frame runs, reports go out.
  void Step(double ms = 1000.0 / 60.0, int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      recorder->AdvanceMs(ms);
      world->Step();
      RenderAudioFrame();
    }
  }
  int Posts(const std::string& event) const { return recorder->Count(AudioCall::Kind::Post, event); }

  TempDir dir;
  std::unique_ptr<TestWorld> world = std::make_unique<TestWorld>();
  RecordingAudioBackend* recorder = nullptr;
};

}  // namespace zeve::test
