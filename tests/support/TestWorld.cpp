#include "support/TestWorld.h"

#include "Engine/Audio/AudioEngine.h"
#include "Engine/Audio/RecordingAudioBackend.h"
#include "Engine/Graphs/GraphLibrary.h"
#include "Engine/Core/Paths.h"
#include "Engine/Localization/Localization.h"
#include "Engine/Prefs/Prefs.h"
#include "Engine/Render/Graphics.h"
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
  if (recorder_) AudioEngine::Uninstall();
  ComponentFactory::ClearOverrides();
}

void TestWorld::ResetServices(Scope scope) {
  ZSV::ClearFilesFromCache();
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

TestWorld& TestWorld::Screen(int width, int height) {
  Graphics::Init(GraphicsMode::None, width, height);
  return *this;
}

TestWorld& TestWorld::Catalogue(const std::string& source, nlohmann::json document) {
  catalogue_.emplace_back(source, std::move(document));
  EXPECT_EQ(AssetDatabase::LoadDocuments(catalogue_), 0) << "catalogue " << source;
  return *this;
}

TestWorld& TestWorld::ShippedCatalogue(bool withGraphs) {
  EXPECT_EQ(AssetDatabase::LoadAll(), 0);
  if (withGraphs) Graphs::GraphLibrary::LoadAll();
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

TestWorld& TestWorld::Audio() {
  if (recorder_) return *this;
  if (!data_) DataFolder();  // the player's volumes are preferences
  auto backend = std::make_unique<RecordingAudioBackend>();
  recorder_ = backend.get();
  auto engine = std::make_unique<AudioEngine>(std::move(backend));
  engine->Initialize();
  AudioEngine::Install(std::move(engine));
  return *this;
}

TestWorld& TestWorld::StartUpSaves(bool loadOnFirstFrame, const std::string& version) {
  Save::SaveSystem::IsLoad = loadOnFirstFrame;
  Save::SaveSystem::saveVersion = version;
  return *this;
}

void TestWorld::Restart() {
  DropObjects();
  ResetServices(Scope::NewRun);
  Random::Seed(kSeed);
  scene_ = &SceneManager::CreateScene("Test");
}

void TestWorld::DropObjects() {
  Runtime::Reset();
  scene_ = nullptr;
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
