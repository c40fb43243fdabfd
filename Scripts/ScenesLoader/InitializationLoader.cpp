/*
 * Brings the game up from its start-up scene: shares the save settings, loads the world and
 * interface scenes together, opens the title screen, then unloads the start-up scene. The work
 * runs as a routine across frames, reporting its outcome through two flags.
 */
#include "Scripts/ScenesLoader/InitializationLoader.h"

#include <filesystem>

#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Routine.h"
#include "Engine/Core/SceneManager.h"
#include "Scripts/Devices/WindowController.h"
#include "Scripts/Save/SaveSystem.h"
#include "Scripts/UI/MainMenu/MainMenuUI.h"

namespace ScenesLoader {

ZEVE_REGISTER_COMPONENT(InitializationLoader);

namespace {

using zeve::Log;
using zeve::SceneManager;

// Runs owner-less: the loader's own scene is unloaded at the last step.
zeve::Routine LoadScenes(std::string mainScene, std::string uiScene, bool& failed, bool& finished) {
  // Both loads are started before the wait, so neither holds up the other.
  auto world = SceneManager::LoadSceneAsync(mainScene);
  auto ui = SceneManager::LoadSceneAsync(uiScene);
  Log::Info("Start loading main scene");
  co_await zeve::WaitUntil{[&] { return world->isDone && ui->isDone; }};
  // A failure of either scene ends here, leaving the start-up scene loaded and the title screen
  // unopened.
  if (world->failed || ui->failed) {
    Log::Error("Start-up failed: the world or interface scene could not be loaded");
    failed = true;
    co_return;
  }
  Log::Info("Complete loading main scene");
  if (WindowController::Instance) WindowController::Instance->SetAllCamera();
  if (MainMenuUI::Instance)
    MainMenuUI::Instance->OpenFirst();
  else
    Log::Warning("Start-up: no title screen in the interface scene");
  auto unload = SceneManager::UnloadSceneAsync(InitializationLoader::kSceneName);
  co_await zeve::WaitUntil{[&] { return unload->isDone; }};
  finished = true;
}

}  // namespace

std::string InitializationLoader::SceneName(const std::string& reference) {
  // Drops folders and the last extension: "Scenes/Main.unity" gives "Main", and a bare "Main"
  // stays as it is.
  return std::filesystem::path(reference).stem().string();
}

void InitializationLoader::Start() {
  // Set before the routine starts, so the save system finds these values when its scene loads.
  Save::SaveSystem::IsLoad = true;
  Save::SaveSystem::IsShowDebug = isDebug;
  Save::SaveSystem::saveVersion = saveVersion;
  zeve::Routines::Start(LoadScenes(SceneName(mainSceneReference), SceneName(uiSceneReference), failed_, finished_));
}

}  // namespace ScenesLoader
