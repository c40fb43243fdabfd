#pragma once
// TestWorld: the one world every test builds on. It starts with an empty runtime, an empty scene
// and the seed 1234; at its end the scene's objects die first, then what its pieces set up goes.
// After every test the runner puts the engine's state, and so every service, back as a new process
// has them (EngineState::Reset), so no test resets a service itself. A test asks
// only for the pieces it needs, each once, in the order the game would have them:
//
//   TestWorld world;
//   world.Screen().DataFolder().Audio().Catalogue("diner", DinerCatalogue());
//   auto& board = world.Manager<WorkManager>();   // on the shared "Managers" object
//   world.Step();                                  // Awake and Start have run
//
// A fixture of a part of the game derives from it, adds its pieces in its constructor and keeps
// only its own helpers (see CafeFloor for a furnished café, WindowWorld for a window).
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Core/Time.h"
#include "Engine/Data/AssetDatabase.h"
#include "Engine/Render/Graphics.h"
#include "support/TempDir.h"

namespace zeve {
class RecordingAudioBackend;
}

namespace zeve::test {

class TestWorld {
 public:
  static constexpr std::uint64_t kSeed = 1234;

  explicit TestWorld(float step = 1.0f / 60.0f);
  ~TestWorld();
  TestWorld(const TestWorld&) = delete;
  TestWorld& operator=(const TestWorld&) = delete;

  // ---- pieces ----
  TestWorld& Seed(std::uint64_t seed);
  // Graphics with a screen of that size: headless, or drawn off screen (closed again at the
  // world's end, after its objects).
  TestWorld& Screen(int width = 1280, int height = 720, GraphicsMode mode = GraphicsMode::None);
  // Adds a catalogue document; every document given so far loads again as one load (a load
  // replaces the last), which must report no problem.
  TestWorld& Catalogue(const std::string& source, nlohmann::json document);
  TestWorld& Catalogue(const std::string& source, const char* text) { return Catalogue(source, nlohmann::json::parse(text)); }
  // The game's own catalogue (and its graphs, so characters run as in the game).
  TestWorld& ShippedCatalogue(bool withGraphs = false);
  // Behaviour graphs from documents (file name, graph), which must load without a problem.
  TestWorld& BehaviourGraphs(const std::vector<std::pair<std::string, nlohmann::json>>& documents);
  // The game's own texts in every language.
  TestWorld& ShippedTexts();
  // A temporary folder as a new install has it: saves under folder()/"saves" (the save switches
  // at their start), preferences in folder()/"prefs.json".
  TestWorld& DataFolder();
  // The game's resources (Data/, Assets/) read from folder() instead; WriteResource puts a file
  // there, its folders made.
  TestWorld& ResourceFolder();
  void WriteResource(const std::string& relative, const std::string& bytes);
  // Sounds land on a recording back end; ask before adding what plays sounds.
  TestWorld& Audio();
  // The save system's switches as the start-up loader sets them: this version, and whether the
  // current slot loads on the first frame.
  TestWorld& StartUpSaves(bool loadOnFirstFrame = false, const std::string& version = "1.0");

  // One component of each kind on the shared "Managers" object, added on first ask.
  template <class T>
  T& Manager() {
    if (T* found = managers().GetComponent<T>()) return *found;
    return managers().AddComponent<T>();
  }
  // A new object holding a T.
  template <class T>
  T& Add(const std::string& name, GameObject* parent = nullptr) {
    return Create(name, parent).AddComponent<T>();
  }
  // An object built from a template, as a scene file would: designer fields before Awake.
  template <class T>
  T& Spawn(const std::string& type, const std::string& fields = "{}") {
    nlohmann::json templ = {{"name", type},
                            {"components", nlohmann::json::array({{{"type", type}, {"fields", nlohmann::json::parse(fields)}}})}};
    GameObject* go = SceneManager::Instantiate(templ, nullptr, scene_);
    return *go->GetComponent<T>();
  }
  template <class T>
  static T* A(const std::string& name) {
    return AssetDatabase::Get<T>(name);
  }

  // A fresh run of the game in the same process: every object goes, the file cache and the
  // preferences are read again; the loaded catalogue (as the last run left it), texts and data
  // folder stay. Seeded again.
  void Restart();
  // The scene's objects die now (for a fixture whose own members they reach while dying).
  void DropObjects();

  // ---- running ----
  Scene& scene() { return *scene_; }
  GameObject& Create(const std::string& name, GameObject* parent = nullptr) { return scene_->CreateGameObject(name, parent); }
  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) Runtime::Step(step_);
  }
  // Steps frames of `dt` real seconds until `seconds` of real time have passed.
  void StepSeconds(float seconds, float dt = -1) {
    if (dt <= 0) dt = step_;
    int frames = static_cast<int>(seconds / dt + 0.5f);
    for (int i = 0; i < frames; ++i) Runtime::Step(dt);
  }

  const TempDir& folder();
  RecordingAudioBackend& recorder() const;
  int Posts(const std::string& event) const;
  // Fixtures' tests reach the world they derive from as `world`, as they did when it was a member.
  TestWorld& world = *this;

  // Within one test, what a fresh start would find again (the runner's reset of the engine's
  // state covers the rest after every test): NewFolder for a new data folder (the save switches
  // and the file cache), NewRun for a second run of the game (the files and the preferences).
  enum class Scope { NewFolder, NewRun };
  static void ResetServices(Scope scope);

 private:
  GameObject& managers();

  float step_;
  Scene* scene_ = nullptr;
  GameObject* managers_ = nullptr;
  std::vector<std::pair<std::string, nlohmann::json>> catalogue_;
  std::unique_ptr<TempDir> data_;
  RecordingAudioBackend* recorder_ = nullptr;
  bool graphs_ = false;
  bool drawn_ = false;
};

}  // namespace zeve::test
