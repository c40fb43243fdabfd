// zeve: starts the game through its start-up scene, windowed, headless or offscreen.
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "Engine/Core/Application.h"
#include "Engine/Core/CommandLine.h"
#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Paths.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Core/Time.h"
#include "Scripts/ScenesLoader/InitializationLoader.h"
#include "Scripts/UI/MainMenu/MainMenuUI.h"

using namespace zeve;

namespace {

constexpr float kHeadlessStep = 1.0f / 60.0f;

std::filesystem::path ExecutablePath(const char* argv0) {
  std::error_code ec;
  auto p = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::filesystem::path(argv0) : p;
}

struct RunState {
  const CommandLine& cl;
  bool continued = false;
  bool reportedOverrides = false;
};

// Per-frame checks of the run itself (not the game): --continue, unused overrides.
void AfterFrame(RunState& run) {
  if (!ScenesLoader::InitializationLoader::Finished()) return;
  if (!run.reportedOverrides) {
    run.reportedOverrides = true;
    for (const std::string& s : ComponentFactory::UnusedOverrides())
      Log::Warning("--set " + s + ": no component of that type in the loaded scenes");
  }
  if (run.cl.continueGame && !run.continued) {
    run.continued = true;
    if (MainMenuUI::Instance)
      MainMenuUI::Instance->Continue();
    else
      Log::Warning("--continue: there is no title screen to continue from");
  }
}

bool LimitReached(const CommandLine& cl) {
  if (cl.frames && Time::frameCount >= *cl.frames) return true;
  if (cl.seconds && Time::time >= *cl.seconds) return true;
  return false;
}

int RunHeadless(RunState& run) {
  for (;;) {
    Runtime::Step(kHeadlessStep);
    if (ScenesLoader::InitializationLoader::Failed()) return 1;
    AfterFrame(run);
    if (Application::ConfirmQuit() || LimitReached(run.cl)) return 0;
  }
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  CommandLine cl;
  std::string error;
  if (!CommandLine::Parse(args, cl, error)) {
    std::fprintf(stderr, "zeve: %s\n%s", error.c_str(), CommandLine::Usage().c_str());
    return 2;
  }
  if (cl.help) {
    std::fputs(CommandLine::Usage().c_str(), stdout);
    return 0;
  }
  if (cl.version) {
    std::printf("zeve %s\n", ZEVE_VERSION);
    return 0;
  }

  Paths::SetExecutablePath(ExecutablePath(argv[0]));
  if (!cl.dataDir.empty()) Paths::SetSaveDir(std::filesystem::absolute(cl.dataDir));
  Log::SetFile(Paths::SaveDir() / "Logs" / "zeve.log");
  Random::Seed(cl.seed ? *cl.seed
                       : static_cast<unsigned long long>(std::chrono::steady_clock::now().time_since_epoch().count()));
  for (const std::string& s : cl.sets) {
    if (!ComponentFactory::ParseOverride(s, &error)) {
      std::fprintf(stderr, "zeve: --set %s\n", error.c_str());
      return 2;
    }
  }

  Application::SetPlaying(true);
  SceneManager::LoadSceneAsync(ScenesLoader::InitializationLoader::kSceneName);
  RunState run{cl};
  int rc = RunHeadless(run);
  Runtime::Reset();
  Application::SetPlaying(false);
  if (rc != 0) Log::Error("Zeve stopped because start-up failed");
  return rc;
}
