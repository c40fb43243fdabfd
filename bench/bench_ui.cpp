// The interface per frame: a screen of 200 widgets (buttons with labels, toggles, sliders,
// images and texts in a grid) laid out, hit-tested under a moving pointer and drawn offscreen
// (and headless). Beside the frame benchmark's numbers: a steady frame should allocate nothing.
// Then the farm app of the real game, headless on a new café: the largest allocation count of a
// tab switch once the slot pool has grown and of the description panel's stock refresh, and the
// frames presented while the app stands open and still.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>

#include "AllocationCounter.h"
#include "Engine/Core/EngineState.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Core/Time.h"
#include "Engine/Render/Graphics.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Selectable.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UISystem.h"
#include "Scripts/Building/UI/Farm/DescriptionInFarm.h"
#include "Scripts/Building/UI/Farm/UIBuildingFarm.h"
#include "Scripts/Building/UI/UIFurnitureSlot.h"
#include "Scripts/Inventory/InventoryManager.h"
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

// The real game's farm app, open on a new café; null (the benchmark skipped) when it did not start.
UI::UIBuildingFarm* OpenFarmApp(benchmark::State& state, bool offscreen = false) {
  const std::string dir = (std::filesystem::temp_directory_path() / "zeve_bench_ui_farm").string();
  if (!demo::Prepare("bench_ui", dir, offscreen) || !demo::LoadScenes(demo::kStep)) {
    state.SkipWithError("the game did not start (run from the build tree, or set ZEVE_ROOT)");
    return nullptr;
  }
  Log::SetEcho(false);
  NewGameStart::Run(0, "", true);
  demo::Seconds(0.5f);
  UIPhone* phone = UIPhone::Instance;
  UI::UIBuildingFarm* farm = phone ? phone->uiBuildingFarm() : nullptr;
  if (!farm) {
    state.SkipWithError("the interface scene has no farm app");
    return nullptr;
  }
  phone->OpenUI(true);
  phone->OpenUIApp(farm);
  demo::Seconds(1);  // past the fade
  return farm;
}

void Finish() {
  Runtime::Reset();
  Graphics::Shutdown();
}

// A press on the next farm tab, every tab in turn, after one round that grows the pool.
void BM_FarmAppTabSwitch(benchmark::State& state) {
  UI::UIBuildingFarm* farm = OpenFarmApp(state);
  if (!farm) return;
  const size_t tabs = farm->furnitureTypeGroupList.size();
  auto press = [&](size_t i) {
    if (CustomButton* tab = farm->TypeButton(i % tabs)) tab->onClick.Invoke();
  };
  size_t next = 0;
  for (; next < 2 * tabs; ++next) press(next);
  long worst = 0;
  for (auto _ : state) {
    const long before = g_allocations.load();
    press(next++);
    worst = std::max(worst, g_allocations.load() - before);
  }
  state.counters["allocations_per_switch"] = static_cast<double>(worst);
  Finish();
}

// The app open and still, the café paused behind it: frames after the fade present nothing.
void BM_FarmAppStill(benchmark::State& state) {
  UI::UIBuildingFarm* farm = OpenFarmApp(state, true);
  if (!farm) return;
  Time::timeScale = 0;
  for (int i = 0; i < 30; ++i) {
    Runtime::Step(demo::kStep);
    Graphics::RenderFrame();
  }
  const std::uint64_t before = Graphics::FramesRendered();
  for (auto _ : state) {
    Runtime::Step(demo::kStep);
    Graphics::RenderFrame();
  }
  state.counters["frames_presented"] = static_cast<double>(Graphics::FramesRendered() - before);
  Time::timeScale = 1;
  Finish();
}

// The panel describing a crop rewrites its amounts, as on every stock change.
void BM_FarmPanelStockRefresh(benchmark::State& state) {
  UI::UIBuildingFarm* farm = OpenFarmApp(state);
  if (!farm) return;
  UI::Farm::DescriptionInFarm* panel = farm->description.empty() ? nullptr : farm->description.Get(*farm);
  UI::UIFurnitureSlot* slot = farm->furnitureSlotList.empty() ? nullptr : farm->furnitureSlotList.front().get();
  if (!panel || !slot || !slot->Button()) {
    state.SkipWithError("the farm app lists nothing to describe");
    Finish();
    return;
  }
  slot->Button()->onPointerEnter.Invoke();
  for (int i = 0; i < 3; ++i) panel->SetIngredientAmount();
  long worst = 0;
  for (auto _ : state) {
    const long before = g_allocations.load();
    panel->SetIngredientAmount();
    worst = std::max(worst, g_allocations.load() - before);
  }
  state.counters["allocations_per_refresh"] = static_cast<double>(worst);
  Finish();
}

BENCHMARK(BM_UIScreenOffscreen)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UIScreenHeadless)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UIScreenSteadyOffscreen)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FarmAppTabSwitch)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FarmAppStill)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FarmPanelStockRefresh)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
