/*
 * Sets up the engine's global services for one test and takes them down again. The constructor
 * resets the runtime, seeds the random numbers and makes an empty scene; the chained calls then
 * load catalogues, texts, graphs, a screen or sound as a test needs them. Saves, preferences and
 * written resources share one temporary folder, made on first use. Restart plays a second run of
 * the game over the same files.
 */
#include "support/TestWorld.h"

#include <fstream>

#include "Engine/Audio/AudioEngine.h"
#include "Engine/Audio/RecordingAudioBackend.h"
#include "Engine/Graphs/GraphLibrary.h"
#include "Engine/Core/Paths.h"
#include "Engine/Localization/Localization.h"
#include "Engine/Prefs/Prefs.h"
#include "Engine/Save/ZSV.h"
#include "Scripts/Save/SaveSystem.h"

namespace zeve::test {

TestWorld::TestWorld(float step) : step_(step) {
  Runtime::Reset();
  Random::Seed(kSeed);
  scene_ = &SceneManager::CreateScene("Test");
}

TestWorld::~TestWorld() {
  DropObjects();  // objects die while what they reach still stands
  // Only a world that asked for a real graphics mode shuts graphics down.
  if (drawn_) Graphics::Shutdown();
  if (recorder_) AudioEngine::Uninstall();
  ComponentFactory::ClearOverrides();
}

void TestWorld::ResetServices(Scope scope) {
  ZSV::ClearFilesFromCache();
  // A new run rereads preferences from disk and leaves the save system's statics as they are; only
  // a new folder puts those back to defaults.
  if (scope == Scope::NewRun) {
    Prefs::Reload();
    return;
  }
  Save::SaveSystem::IsLoad = false;
  Save::SaveSystem::IsShowDebug = false;
  Save::SaveSystem::Slot = 0;
  Save::SaveSystem::previousSlot = 0;
  Save::SaveSystem::saveVersion.clear();
}

TestWorld& TestWorld::Seed(std::uint64_t seed) {
  Random::Seed(seed);
  return *this;
}

TestWorld& TestWorld::Screen(int width, int height, GraphicsMode mode) {
  EXPECT_TRUE(Graphics::Init(mode, width, height)) << "no screen to draw on";
  // Sticky: a later call with None does not cancel the shutdown owed for an earlier mode.
  drawn_ = drawn_ || mode != GraphicsMode::None;
  return *this;
}

TestWorld& TestWorld::Catalogue(const std::string& source, nlohmann::json document) {
  // Documents add up and the whole list is loaded each time, so a second call loads both the first
  // document and its own.
  catalogue_.emplace_back(source, std::move(document));
  EXPECT_EQ(AssetDatabase::LoadDocuments(catalogue_), 0) << "catalogue " << source;
  return *this;
}

TestWorld& TestWorld::ShippedCatalogue(bool withGraphs) {
  EXPECT_EQ(AssetDatabase::LoadAll(), 0);
  if (withGraphs) Graphs::GraphLibrary::LoadAll();
  return *this;
}

TestWorld& TestWorld::BehaviourGraphs(const std::vector<std::pair<std::string, nlohmann::json>>& documents) {
  const auto errors = Graphs::GraphLibrary::Load(documents);
  // The message is evaluated only on failure, so front() is not reached on an empty list.
  EXPECT_TRUE(errors.empty()) << errors.front().Text();
  return *this;
}

TestWorld& TestWorld::ShippedTexts() {
  Localization::LoadAll();
  return *this;
}

TestWorld& TestWorld::DataFolder() {
  const TempDir& dir = folder();
  ResetServices(Scope::NewFolder);
  Paths::SetSaveDir(dir / "saves");
  std::filesystem::create_directories(dir / "saves");
  Prefs::SetFile(dir / "prefs.json");
  return *this;
}

TestWorld& TestWorld::ResourceFolder() {
  Paths::SetResourceRoot(folder().path());
  return *this;
}

void TestWorld::WriteResource(const std::string& relative, const std::string& bytes) {
  const std::filesystem::path file = folder() / relative;
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << bytes;
}

TestWorld& TestWorld::Audio() {
  if (recorder_) return *this;
  if (!data_) DataFolder();  // the player's volumes are preferences
  auto backend = std::make_unique<RecordingAudioBackend>();
  // Taken before the move; the engine owns the backend, so this pointer holds until Uninstall.
  recorder_ = backend.get();
  auto engine = std::make_unique<AudioEngine>(std::move(backend));
  engine->Initialize();
  AudioEngine::Install(std::move(engine));
  return *this;
}

TestWorld& TestWorld::StartUpSaves(bool loadOnFirstFrame, const std::string& version) {
  // DataFolder clears both values, so call this after it, and after an Audio() that makes the
  // folder.
  Save::SaveSystem::IsLoad = loadOnFirstFrame;
  Save::SaveSystem::saveVersion = version;
  return *this;
}

void TestWorld::Restart() {
  DropObjects();
  ResetServices(Scope::NewRun);
  // Back to kSeed, even if the test chose another with Seed().
  Random::Seed(kSeed);
  scene_ = &SceneManager::CreateScene("Test");
}

void TestWorld::DropObjects() {
  Runtime::Reset();
  scene_ = nullptr;
  // Its object died with the runtime; null makes managers() create a new one in the next scene.
  managers_ = nullptr;
}

const TempDir& TestWorld::folder() {
  if (!data_) data_ = std::make_unique<TempDir>();
  return *data_;
}

RecordingAudioBackend& TestWorld::recorder() const {
  EXPECT_NE(recorder_, nullptr) << "the world has no Audio()";
  return *recorder_;
}

int TestWorld::Posts(const std::string& event) const { return recorder().Count(AudioCall::Kind::Post, event); }

GameObject& TestWorld::managers() {
  if (!managers_) managers_ = &Create("Managers");
  return *managers_;
}

}  // namespace zeve::test
