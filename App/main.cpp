// zeve: starts the game through its start-up scene, windowed, headless or offscreen.
#include <CLI/CLI.hpp>
#include <SDL2/SDL.h>
#include <malloc.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "App/GameOptions.h"
#include "Engine/Audio/AudioEngine.h"
#include "Engine/Core/Application.h"
#include "Engine/Core/CommandLine.h"
#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Paths.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Core/ShippedData.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/WorkerPool.h"
#include "Engine/Graphs/GraphLibrary.h"
#include "Engine/Data/AssetDatabase.h"
#include "Engine/Localization/Localization.h"
#include "Engine/Input/InputSystem.h"
#include "Engine/Input/SdlInputAdapter.h"
#include "Engine/Platform/Window.h"
#include "Scripts/Character/Employee/CafeDayWatch.h"
#include "Scripts/DailyTotalSummary/DailyTotalSummaryManager.h"
#include "Scripts/DailyTotalSummary/TimeCircleManager.h"
#include "Scripts/Inventory/InventoryManager.h"
#include "Scripts/Building/System/BuildingSystem.h"
#include "Scripts/Save/SaveSystem.h"
#include "Scripts/ScenesLoader/InitializationLoader.h"
#include "Scripts/UI/MainMenu/MainMenuUI.h"
#include "Scripts/UI/MainMenu/NewGameStart.h"
#include "Engine/Render/Graphics.h"

using namespace zeve;

#if defined(__SANITIZE_ADDRESS__)
// The sanitizer build's leak check: the desktop's D-Bus library (reached through SDL's window
// and input set-up) keeps allocations for the whole process and frees none of them at exit.
// That is the system's, not the game's; every other leak is still reported.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
#endif

namespace {

constexpr float kHeadlessStep = 1.0f / 60.0f;
constexpr int kIdleFrameRate = 60;  // pace of a windowed loop with no cap while nothing changes

std::filesystem::path ExecutablePath(const char* argv0) {
  std::error_code ec;
  auto p = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::filesystem::path(argv0) : p;
}

struct RunState {
  const GameOptions& cl;
  bool continued = false;
  bool reportedOverrides = false;
  bool watchingDays = false;
  long daysEnded = 0;
  CafeDayWatch watch;  // --days: the café's checks every frame and each day's figures
  bool refused = false;  // the run would only harm a café it cannot play
};

// --days: one line for each café day that ends, on standard output and in the log.
void ReportDay(RunState& run) {
  ++run.daysEnded;
  int day = DailyTotalSummary::DailyTotalSummaryManager::Instance
                ? DailyTotalSummary::DailyTotalSummaryManager::Instance->currentDay
                : -1;
  int profit = 0, money = 0, stars = 0;
  if (InventoryManager* inventory = InventoryManager::Instance) {
    if (!inventory->profitAmount.empty()) profit = inventory->profitAmount.back();
    if (InventorySO* so = inventory->inventorySO.get()) {
      money = so->money;
      stars = so->starPoint;
    }
  }
  std::string line = "Day " + std::to_string(day) + " ended: profit " + std::to_string(profit) + ", money " +
                     std::to_string(money) + ", stars " + std::to_string(stars);
  std::printf("%s\n", line.c_str());
  const std::string summary = run.watch.DayLine(day);
  std::printf("%s\n", summary.c_str());
  std::fflush(stdout);
  Log::Info("[Run] " + line);
  Log::Info("[Run] " + summary);
}

// A run without a window that played on while every save failed kept nothing: it fails, saying why.
int SaveResult(const RunState& run, int rc) {
  if (run.refused) return rc != 0 ? rc : 4;
  const Save::SaveSystem* saves = Save::SaveSystem::Instance;
  if (rc != 0 || !saves || saves->FailedSaves() == 0 || saves->StoredSaves() > 0) return rc;
  std::fprintf(stderr, "zeve: every save of this run failed, so the cafe was not kept: %s\n",
               saves->LastSaveError().c_str());
  Log::Error("[Run] every save of this run failed: " + saves->LastSaveError());
  return 4;
}

// --days: a broken rule of the café ends the run with a failure once it is over.
int WatchResult(const RunState& run, int rc) {
  if (!run.cl.days || run.watch.violations().empty()) return rc;
  for (const std::string& breach : run.watch.violations()) {
    std::fprintf(stderr, "zeve: --days: %s\n", breach.c_str());
    Log::Error("[Run] " + breach);
  }
  return rc != 0 ? rc : 3;
}

// Per-frame checks of the run itself (not the game): --new-game, --continue, unused overrides.
void AfterFrame(RunState& run) {
  if (!ScenesLoader::InitializationLoader::Finished()) return;
  if (run.cl.days) run.watch.Frame();
  if (!run.reportedOverrides) {
    run.reportedOverrides = true;
    for (const std::string& s : ComponentFactory::UnusedOverrides())
      Log::Warning("--set " + s + ": no component of that type in the loaded scenes");
  }
  if (run.cl.days && !run.watchingDays) {
    if (TimeCircleManager* circle = TimeCircleManager::Instance) {
      run.watchingDays = true;
      circle->endDayTimeAction.Add([&run] { ReportDay(run); });
    } else {
      run.watchingDays = true;
      Log::Warning("--days: there is no day cycle in the loaded scenes");
    }
  }
  if (run.cl.newGame && !run.continued) {
    run.continued = true;
    NewGameStart::Run(0, "", true);
    run.watch.Resync();  // the new café's money is set, not earned
  }
  if (run.cl.continueGame && !run.continued) {
    run.continued = true;
    MainMenuUI* menu = MainMenuUI::Instance;
    Save::SaveSystem* saves = Save::SaveSystem::Instance;
    if (!menu) {
      Log::Warning("--continue: there is no title screen to continue from");
    } else if (run.cl.headless || !run.cl.screenshot.empty()) {
      // Nobody can fill in a new-game page here: an empty slot gets a new café instead of an
      // empty world that can never open.
      if (saves && saves->IsSlotFromNewerGame(Save::SaveSystem::Slot)) {
        // Neither played nor replaced: a newer game's café is left as it is.
        const std::string why = "--continue: slot " + std::to_string(Save::SaveSystem::Slot) +
                                " was saved by a newer Zeve; it is not played";
        std::fprintf(stderr, "zeve: %s\n", why.c_str());
        Log::Error(why);
        run.refused = true;
        Application::Quit();
      } else if (saves && saves->HaveSaveFileAndSameVersion()) {
        menu->Continue();
      } else if (BuildingSystem* building = BuildingSystem::Instance; building && building->CheckCanClose()) {
        // A café set up in the world by the run itself (debug placements) may open as it is.
        Log::Warning("--continue: there is no saved café in slot " + std::to_string(Save::SaveSystem::Slot) +
                     "; continuing the café the world shows");
        menu->Continue();
      } else {
        Log::Warning("--continue: there is no saved café in slot " + std::to_string(Save::SaveSystem::Slot) +
                     "; starting a new one");
        NewGameStart::Run(Save::SaveSystem::Slot, "", true);
      }
    } else {
      menu->ContinueSavedCafe();
    }
    run.watch.Resync();  // the loaded café's money is set, not earned
  }
}

bool LimitReached(const RunState& run) {
  const GameOptions& cl = run.cl;
  if (cl.frames && Time::frameCount >= *cl.frames) return true;
  if (cl.seconds && Time::time >= *cl.seconds) return true;
  if (cl.days && run.daysEnded >= *cl.days) return true;
  return false;
}

// The end of a limited run quits as a player would, so quit-time work (the save) happens;
// a quit that is held back gets at most this many more frames.
constexpr int kQuitGraceFrames = 60 * 10;

// A fixed-step frame also waits for the background work it started (assets, pictures, songs), so
// a seeded run plays the same on a busy machine as on an idle one.
void FixedStep() {
  Runtime::Step(kHeadlessStep);
  WorkerPool::Shared().WaitIdle();
}

int RunHeadless(RunState& run) {
  int grace = -1;
  for (;;) {
    FixedStep();
    if (ScenesLoader::InitializationLoader::Failed()) return 1;
    AfterFrame(run);
    if (Application::ConfirmQuit()) return 0;
    if (grace < 0 && LimitReached(run)) {
      grace = kQuitGraceFrames;
      Application::Quit();
    }
    if (grace >= 0 && grace-- == 0) {
      Log::Warning("Quit was still held back when the run ended");
      return 0;
    }
  }
}

int RunWindowed(RunState& run) {
  auto last = std::chrono::steady_clock::now();
  for (;;) {
    auto now = std::chrono::steady_clock::now();
    float dt = std::chrono::duration<float>(now - last).count();
    last = now;
    Runtime::Step(dt);
    if (ScenesLoader::InitializationLoader::Failed()) return 1;
    AfterFrame(run);
    if (Application::ConfirmQuit() || LimitReached(run)) break;
    // The chosen frame rate caps the loop; vertical sync may hold it back further. A frame that
    // showed nothing new waits for the next frame time (no present to wait on).
    int fps = Window::requests().targetFrameRate;
    if (fps <= 0 && !Graphics::PresentedLastFrame()) fps = kIdleFrameRate;
    if (fps > 0)
      std::this_thread::sleep_until(now + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                              std::chrono::duration<double>(1.0 / fps)));
  }
  return 0;
}

// Offscreen: the same fixed step as headless, drawing every frame; the last frame is written out.
int RunScreenshot(RunState& run) {
  const bool timed = run.cl.seconds || run.cl.days;
  long frames = run.cl.frames.value_or(timed ? 0 : 30);
  for (;;) {
    FixedStep();
    if (ScenesLoader::InitializationLoader::Failed()) return 1;
    AfterFrame(run);
    if (Application::ConfirmQuit()) break;
    if (timed ? LimitReached(run) : Time::frameCount >= frames) break;
  }
  if (!Graphics::SaveScreenshot(run.cl.screenshot)) {
    Log::Error("Cannot write the screenshot " + run.cl.screenshot);
    return 1;
  }
  Log::Info("Screenshot written to " + run.cl.screenshot);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // Pictures, renders and songs are large and short-lived: give them their own mappings, so what
  // is freed goes back to the system at once instead of staying in the heap for good.
  mallopt(M_MMAP_THRESHOLD, 256 * 1024);
  GameOptions cl;
  CLI::App app;
  GameOptions::Describe(app, cl);
  if (std::optional<int> rc = HandleCommandLine(app, argc, argv)) return *rc;
  if (cl.version) {
    std::printf("zeve %s\n", ZEVE_VERSION);
    return 0;
  }

  const std::filesystem::path exe = ExecutablePath(argv[0]);
  Paths::SetExecutablePath(exe);
  if (Paths::ResourceRoot().empty()) {
    const std::filesystem::path expected = (exe.parent_path() / ".." / kInstalledData).lexically_normal();
    std::fprintf(stderr,
                 "zeve: cannot find the game's Data/ and Assets/ folders in %s;\n"
                 "install the game with cmake --install --prefix P and start P/bin/zeve, or set ZEVE_ROOT to "
                 "the folder that holds them\n",
                 expected.string().c_str());
    return 1;
  }
  if (!cl.dataDir.empty()) Paths::SetSaveDir(std::filesystem::absolute(cl.dataDir));
  Log::SetFile(Paths::SaveDir() / "Logs" / "zeve.log");
  Random::Seed(cl.seed ? *cl.seed
                       : static_cast<unsigned long long>(std::chrono::steady_clock::now().time_since_epoch().count()));
  std::string error;
  for (const std::string& s : cl.sets) {
    if (!ComponentFactory::ParseOverride(s, &error, true)) {
      std::fprintf(stderr, "zeve: --set %s: %s\n", s.c_str(), error.c_str());
      return 2;
    }
  }

  // The window first, so it shows while the data loads.
  GraphicsMode mode = !cl.screenshot.empty() ? GraphicsMode::Offscreen : (cl.headless ? GraphicsMode::None : GraphicsMode::Windowed);
  if (!Graphics::Init(mode)) {
    Log::Error("Cannot start the display; try --headless");
    return 1;
  }
  Application::SetPlaying(true);
  Application::QuitOnSignals();
  ShippedData::Watch(true);
  if (int problems = AssetDatabase::LoadAll())  // scenes refer to data assets by name
    ShippedData::ReportProblem(std::to_string(problems) + " problems in " + Paths::DataPath("Assets").string());
  Graphs::GraphLibrary::LoadAll();
  Localization::LoadAll();
  Localization::RestoreLanguage();
  InputSystem::AttachToFrameLoop();
  SceneManager::LoadSceneAsync(ScenesLoader::InitializationLoader::kSceneName);
  RunState run{cl, false, false, false, 0, {}};
  int rc = 0;
  AudioEngine::InstallDefault(mode != GraphicsMode::Windowed);
  auto pollToken = Runtime::PollHook().Add([] {
    Graphics::PollEvents([](const SDL_Event& e) {
      SdlInputAdapter::HandleEvent(e);
      if (e.type == SDL_QUIT) Application::Quit();
      if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) Application::SetFocused(true);
      if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) Application::SetFocused(false);
      if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_MINIMIZED) Application::SetPaused(true);
      if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_RESTORED) Application::SetPaused(false);
    });
  });
  auto renderToken = Runtime::RenderHook().Add([] { Graphics::RenderFrame(); });
  if (mode == GraphicsMode::Offscreen)
    rc = RunScreenshot(run);
  else if (mode == GraphicsMode::Windowed)
    rc = RunWindowed(run);
  else
    rc = RunHeadless(run);
  rc = WatchResult(run, rc);
  if (mode != GraphicsMode::Windowed) rc = SaveResult(run, rc);
  Runtime::PollHook().Remove(pollToken);
  Runtime::RenderHook().Remove(renderToken);
  Runtime::Reset();
  AudioEngine::Uninstall();
  Graphics::Shutdown();
  Application::SetPlaying(false);
  if (rc != 0) Log::Error("Zeve stopped because start-up failed");
  return rc;
}
