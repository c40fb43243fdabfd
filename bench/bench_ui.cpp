// The interface per frame: a screen of 200 widgets (buttons with labels, toggles, sliders,
// images and texts in a grid) laid out, hit-tested under a moving pointer and drawn offscreen
// (and headless). Beside the frame benchmark's numbers: a steady frame should allocate nothing.
// Then the diner building app of the real game, offscreen, on a new café with the phone open:
//   BM_BuildingAppStill: the app open and nothing moving once its fade has ended: 600 frames
//     allocate nothing, and present no more frames than the café alone does with the phone shut
//     (its animals walk; the app's picture does not change).
//   BM_BuildingAppTabSwitch: one tab press after another over the shipped catalogue: the time of
//     one switch; once the slot pool has grown to the largest tab, a switch allocates nothing.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <filesystem>

#include "AllocationCounter.h"
#include "AllocationTrace.h"
#include "Engine/Core/EngineState.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Render/Graphics.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Selectable.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UISystem.h"
#include "Scripts/Building/UI/UIBuilding.h"
#include "Scripts/DailyTotalSummary/DailyTotalSummaryManager.h"
#include "Scripts/UI/CustomUI/CustomButton.h"
#include "Scripts/UI/MainMenu/NewGameStart.h"
#include "Scripts/UI/Phone/UIPhone.h"
#include "tools/common/DemoRun.h"

namespace {
using namespace zeve;
using zeve::bench::g_allocations;

GameObject& Node(Scene& scene, GameObject* parent, const char* name) {
  GameObject& go = scene.CreateGameObject(name, parent);
  RectTransform::Ensure(go);
  return go;
}

void BuildScreen(bool offscreen) {
  Runtime::Reset();
  EngineState::Reset();
  Graphics::Init(offscreen ? GraphicsMode::Offscreen : GraphicsMode::None, 1280, 720);
  UISystem::SetScreenSize(1280, 720);
  Scene& scene = SceneManager::CreateScene("BenchUI");
  GameObject& root = Node(scene, nullptr, "Canvas");
  root.AddComponent<Canvas>();
  GameObject& grid = Node(scene, &root, "Grid");
  RectTransform::Of(grid)->Stretch();
  auto& g = grid.AddComponent<GridLayoutGroup>();
  g.cellSize = {180, 90};
  g.spacing = {8, 8};
  g.padding = {12, 12, 12, 12};
  int widgets = 1;
  for (int i = 0; widgets < 200; ++i) {
    GameObject& cell = Node(scene, &grid, "Cell");
    Image& bg = cell.AddComponent<Image>();
    bg.color = {0.96f, 0.67f, 0.52f, 1};
    widgets++;
    switch (i % 4) {
      case 0: {
        cell.AddComponent<Button>().SetTargetGraphic(&bg);
        GameObject& label = Node(scene, &cell, "Label");
        RectTransform::Of(label)->Stretch();
        Text& t = label.AddComponent<Text>();
        t.SetFontSize(26);
        t.SetAlignment(TextAnchor::MiddleCenter);
        t.SetText(i % 8 ? "Order" : "ご注文");
        t.raycastTarget = false;
        widgets++;
        break;
      }
      case 1: cell.AddComponent<Toggle>(); break;
      case 2: cell.AddComponent<Slider>(); break;
      default: {
        GameObject& label = Node(scene, &cell, "Text");
        RectTransform::Of(label)->Stretch();
        Text& t = label.AddComponent<Text>();
        t.SetFontSize(20);
        t.SetText("Warm tea, <b>fresh</b> pancakes");
        widgets++;
        break;
      }
    }
  }
  for (int i = 0; i < 3; ++i) {
    Runtime::Step(1.0f / 60);
    Graphics::RenderFrame();
  }
}

// Each frame: the layout runs again, the pointer moves (hover, enter and exit), the frame is drawn.
void OneFrame(int frame, bool relayout) {
  if (relayout) UISystem::MarkLayoutDirty();
  Vector2 p{static_cast<float>((frame * 37) % 1280), static_cast<float>((frame * 23) % 720)};
  benchmark::DoNotOptimize(EventSystem::Raycast(p));
  InputEvent move;
  move.type = InputEventType::MouseMove;
  move.position = p;
  EventSystem::Process(move);
  Runtime::Step(1.0f / 60);
  Graphics::RenderFrame();
}

void Measure(benchmark::State& state, bool relayout) {
  long worst = 0;
  int frame = 0;
  // The pointer's path once over, so every buffer has reached its size.
  for (; frame < 600; ++frame) OneFrame(frame, relayout);
  for (auto _ : state) {
    long before = g_allocations.load();
    OneFrame(frame++, relayout);
    worst = std::max(worst, g_allocations.load() - before);
  }
  state.counters["allocations_per_frame"] = static_cast<double>(worst);
  state.counters["draw_calls"] = static_cast<double>(UISystem::LastDrawCalls());
  Runtime::Reset();
  Graphics::Shutdown();
}

void BM_UIScreenOffscreen(benchmark::State& state) {
  BuildScreen(true);
  Measure(state, true);
}
void BM_UIScreenHeadless(benchmark::State& state) {
  BuildScreen(false);
  Measure(state, true);
}
// Nothing marked: only hit-testing and drawing.
void BM_UIScreenSteadyOffscreen(benchmark::State& state) {
  BuildScreen(true);
  Measure(state, false);
}

BENCHMARK(BM_UIScreenOffscreen)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UIScreenHeadless)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UIScreenSteadyOffscreen)->Unit(benchmark::kMicrosecond);

constexpr float kStep = 1.0f / 60.0f;

void AppFrames(int n) {
  for (int i = 0; i < n; ++i) {
    zeve::Runtime::Step(kStep);
    zeve::Graphics::RenderFrame();
  }
}

// Runs 600 frames and counts their allocations and the frames presented. A frame in which the
// HUD's clock turned its minute (it writes its labels then) is not counted.
struct StillFrames {
  long allocations = 0, presents = 0;
};
StillFrames RunStill(bool trace) {
  StillFrames out;
  for (int i = 0; i < 600; ++i) {
    const std::time_t minute = std::time(nullptr) / 60;
    const long before = g_allocations.load();
    zeve::Runtime::Step(kStep);
    zeve::Graphics::RenderFrame();
    out.presents += zeve::Graphics::PresentedLastFrame() ? 1 : 0;
    if (std::time(nullptr) / 60 != minute) {
      if (trace) zeve::bench::trace::Drop();
      continue;
    }
    out.allocations += g_allocations.load() - before;
    if (trace) zeve::bench::trace::Keep();
  }
  return out;
}

// A new, really closed café (as the player's close leaves it: nobody walks in, the app opens with
// Move on); null, the reason given, when it did not come up.
UI::UIBuilding* StartCafe(benchmark::State& state) {
  const std::string dir = (std::filesystem::temp_directory_path() / "zeve_bench_building_app").string();
  if (!zeve::demo::Prepare("bench_building_app", dir, true) || !zeve::demo::LoadScenes(kStep)) {
    state.SkipWithError("the game did not start (run from the build tree, or set ZEVE_ROOT)");
    return nullptr;
  }
  zeve::Log::SetEcho(false);
  NewGameStart::Run(0, "", true);
  AppFrames(30);
  if (auto* days = DailyTotalSummary::DailyTotalSummaryManager::Instance) days->CloseRestaurant(false);
  AppFrames(30);
  UIPhone* phone = UIPhone::Instance;
  UI::UIBuilding* app = phone ? phone->uiBuilding() : nullptr;
  if (!app) state.SkipWithError("the interface scene has no diner building app");
  return app;
}

// The phone open on the app, its slide and fade and the first pictures' loading well over.
void OpenApp(UI::UIBuilding& app) {
  UIPhone::Instance->OpenUI(true);
  UIPhone::Instance->OpenUIApp(&app);
  AppFrames(120);
}

void Finish() {
  zeve::Runtime::Reset();
  zeve::Graphics::Shutdown();
}

void BM_BuildingAppStill(benchmark::State& state) {
  UI::UIBuilding* app = StartCafe(state);
  if (!app) return Finish();
  // The café alone first: its animals and plants present frames of their own.
  AppFrames(120);
  const StillFrames world = RunStill(false);
  OpenApp(*app);
  const bool trace = std::getenv("ZEVE_TRACE_ALLOCATIONS") != nullptr;
  if (trace) zeve::bench::trace::Start();
  long worst = 0, presents = 0, runs = 0;
  for (auto _ : state) {
    const StillFrames still = RunStill(trace);
    worst = std::max(worst, still.allocations);
    presents += still.presents;
    ++runs;
  }
  if (trace) zeve::bench::trace::PrintSites(stderr, 20);
  state.counters["allocations_per_600_frames"] = static_cast<double>(worst);
  state.counters["presents_per_600_frames"] = runs ? static_cast<double>(presents) / runs : 0;
  state.counters["presents_without_app"] = static_cast<double>(world.presents);
  if (worst != 0) state.SkipWithError("a still frame of the open app allocated");
  Finish();
}

void BM_BuildingAppTabSwitch(benchmark::State& state) {
  UI::UIBuilding* app = StartCafe(state);
  if (!app) return Finish();
  OpenApp(*app);
  const int tabs = static_cast<int>(app->furnitureTypeGroupList.size());
  if (tabs < 2 || static_cast<int>(app->allListButton.size()) != tabs) {
    state.SkipWithError("the app has fewer than two tabs");
    return Finish();
  }
  auto press = [&](int i) { app->ClickGroupType(i, app->allListButton[i].get(), app->currentTypeButton); };
  for (int i = 0; i < tabs; ++i) press(i);  // the pool grows to the largest tab here
  AppFrames(2);
  long worst = 0;
  size_t slots = app->furnitureSlotList.size();
  int next = 0;
  for (auto _ : state) {
    long before = g_allocations.load();
    press(next);
    worst = std::max(worst, g_allocations.load() - before);
    next = (next + 1) % tabs;
  }
  state.counters["allocations_per_switch"] = static_cast<double>(worst);
  state.counters["slots"] = static_cast<double>(slots);
  if (app->furnitureSlotList.size() != slots) state.SkipWithError("the slot pool grew after every tab had been shown");
  if (worst != 0) state.SkipWithError("a tab switch allocated once the pool had grown");
  Finish();
}

BENCHMARK(BM_BuildingAppStill)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_BuildingAppTabSwitch)->Unit(benchmark::kMicrosecond);


}  // namespace

BENCHMARK_MAIN();
