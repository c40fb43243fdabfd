// The interface per frame: a screen of 200 widgets (buttons with labels, toggles, sliders,
// images and texts in a grid) laid out, hit-tested under a moving pointer and drawn offscreen
// (and headless). Beside the frame benchmark's numbers: a steady frame should allocate nothing.
// The menu app over the shipped catalogue: once open, a page flip, a filter change and a rebuild
// for a stock change allocate nothing, and the open app at rest presents no frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "AllocationCounter.h"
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
#include "Engine/Core/Paths.h"
#include "Engine/Data/AssetDatabase.h"
#include "Engine/Localization/Localization.h"
#include "Scripts/Inventory/InventoryManager.h"
#include "Scripts/Inventory/MenuManager.h"
#include "Scripts/Tessarets/FoodData/MenuCollection.h"
#include "Scripts/UI/Phone/MenageMenu/ManageMenuUI.h"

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

// The menu app's object as the interface scene has it.
nlohmann::json MenuAppObject() {
  std::ifstream in(Paths::DataPath("Scenes/UIScene.json"));
  const nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
  std::vector<const nlohmann::json*> todo;
  for (const nlohmann::json& o : doc["objects"]) todo.push_back(&o);
  while (!todo.empty()) {
    const nlohmann::json* o = todo.back();
    todo.pop_back();
    if (o->value("name", "") == "ManageMenuUI") return *o;
    if (auto it = o->find("children"); it != o->end())
      for (const nlohmann::json& c : *it) todo.push_back(&c);
  }
  return {};
}

// Every dish of the shipped catalogue unlocked, the app opened and its fade run out.
ManageMenuUI* BuildMenuApp() {
  Runtime::Reset();
  EngineState::Reset();
  Graphics::Init(GraphicsMode::Offscreen, 1280, 720);
  UISystem::SetScreenSize(1280, 720);
  AssetDatabase::LoadAll();
  Localization::LoadAll();
  Scene& scene = SceneManager::CreateScene("BenchMenu");
  GameObject& managers = scene.CreateGameObject("Managers");
  auto& inventory = managers.AddComponent<InventoryManager>();
  inventory.inventorySO = AssetDatabase::Find<InventorySO>("InventorySO");
  auto& menus = managers.AddComponent<MenuManager>();
  MenuCollection* catalogue = AssetDatabase::Find<MenuCollection>("MenuCollection");
  menus.menuForSell = catalogue;
  for (const auto& dish : catalogue->menuList) dish.get()->isUnlock = true;
  GameObject& root = Node(scene, nullptr, "Canvas");
  root.AddComponent<Canvas>();
  GameObject* go = SceneManager::Instantiate(MenuAppObject(), &root);
  ManageMenuUI* app = go ? go->GetComponent<ManageMenuUI>() : nullptr;
  if (!app) return nullptr;
  Runtime::Step(1.0f / 60);
  app->OpenUI();
  for (int i = 0; i < 60; ++i) {
    Runtime::Step(1.0f / 60);
    Graphics::RenderFrame();
  }
  return app;
}

void EndMenuApp() {
  Runtime::Reset();
  Graphics::Shutdown();
  AssetDatabase::Clear();
}

// One change a frame, after a first round of each so that every list has its size.
template <class Change>
void MeasureMenuChange(benchmark::State& state, Change change) {
  ManageMenuUI* app = BuildMenuApp();
  if (!app) {
    state.SkipWithError("the interface scene has no menu app");
    return;
  }
  int n = 0;
  for (; n < 8; ++n) change(*app, n);
  long worst = 0;
  for (auto _ : state) {
    long before = g_allocations.load();
    change(*app, n++);
    worst = std::max(worst, g_allocations.load() - before);
  }
  state.counters["allocations_per_change"] = static_cast<double>(worst);
  if (worst != 0) state.SkipWithError("a change of the open menu app allocated");
  EndMenuApp();
}

void BM_MenuAppPageFlip(benchmark::State& state) {
  MeasureMenuChange(state, [](ManageMenuUI& app, int n) { n % 2 ? app.PrePage() : app.NextPage(); });
}
void BM_MenuAppFilterChange(benchmark::State& state) {
  MeasureMenuChange(state, [](ManageMenuUI& app, int n) { app.SetAllServe(n % 2 == 0); });
}
void BM_MenuAppStockRebuild(benchmark::State& state) {
  MeasureMenuChange(state, [](ManageMenuUI&, int) { InventoryManager::Instance->updateAvailableMenu.Invoke(); });
}
// The open app at rest: nothing to draw, nothing presented.
void BM_MenuAppIdle(benchmark::State& state) {
  if (!BuildMenuApp()) {
    state.SkipWithError("the interface scene has no menu app");
    return;
  }
  const auto presented = Graphics::FramesRendered();
  for (auto _ : state) {
    Runtime::Step(1.0f / 60);
    Graphics::RenderFrame();
  }
  const double presentedPerFrame = static_cast<double>(Graphics::FramesRendered() - presented) / static_cast<double>(state.iterations());
  state.counters["presented_per_frame"] = presentedPerFrame;
  if (presentedPerFrame != 0) state.SkipWithError("the idle menu app presented frames");
  EndMenuApp();
}

BENCHMARK(BM_MenuAppPageFlip)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MenuAppFilterChange)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MenuAppStockRebuild)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MenuAppIdle)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UIScreenOffscreen)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UIScreenHeadless)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UIScreenSteadyOffscreen)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
