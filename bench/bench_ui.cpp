// The interface per frame: a screen of 200 widgets (buttons with labels, toggles, sliders,
// images and texts in a grid) laid out, hit-tested under a moving pointer and drawn offscreen
// (and headless). Beside the frame benchmark's numbers: a steady frame should allocate nothing.
#include <benchmark/benchmark.h>

#include <algorithm>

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
#include "Engine/Data/AssetDatabase.h"
#include "Scripts/Building/CookingStation/UIStation.h"
#include <nlohmann/json.hpp>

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

// The kitchen app with two stations, their counters, a pass and eight decorations: its three tabs
// switched in turn. Once the pools have grown a switch allocates nothing new for entries and rows.
const char* kKitchenAssets = R"({"assets": [
  {"type": "CookingStationDataSO", "name": "Oven", "fields": {"isCanUnlock": true, "isUnlock": true, "level": 1, "maxLevel": 3,
    "upgradeProperties": [{"upgradePrice": 50, "interactDuration": -1.5}, {"upgradePrice": 60}, {"upgradePrice": 0}], "priceList": [30]}},
  {"type": "ProcessedStationDataSO", "name": "Mill", "fields": {"isCanUnlock": true, "maxLevel": 2, "priceUnlock": 40}},
  {"type": "CookingStationManageSO", "name": "Stations", "fields": {"cookingStationList": ["Oven"], "processedStationList": ["Mill"]}},
  {"type": "FoodDeliverSO", "name": "Pass", "fields": {"isKitchen": true, "furnitureCategoryBase": "FoodDeliver"}},
  {"type": "FurnitureManageSo", "name": "FurnitureManageSo", "fields": {"allFurnitureDictionary": [
    {"key": "FoodDeliver", "value": {"furnitureList": [], "furnitureSoList": ["Pass"]}}]}}
]})";

nlohmann::json KitchenNode(const char* name, nlohmann::json components = nlohmann::json::array(),
                           nlohmann::json children = nlohmann::json::array(), bool active = true) {
  if (!components.is_array()) components = nlohmann::json::array();
  if (!children.is_array()) children = nlohmann::json::array();
  components.insert(components.begin(), nlohmann::json::object({{"type", "RectTransform"}}));
  return {{"name", name}, {"active", active}, {"components", components}, {"children", children}};
}

UI::UIStation* BuildKitchenApp() {
  Runtime::Reset();
  EngineState::Reset();
  Graphics::Init(GraphicsMode::Offscreen, 1280, 720);
  UISystem::SetScreenSize(1280, 720);
  AssetDatabase::LoadJson(nlohmann::json::parse(kKitchenAssets));
  Scene& scene = SceneManager::CreateScene("BenchKitchen");
  nlohmann::json button = KitchenNode("Button", {{{"type", "Image"}}, {{"type", "CustomButton"}}});
  nlohmann::json row = KitchenNode("Row", {{{"type", "UIStationSlot"}, {"fields", {{"button", "./Button"}}}}}, {button}, false);
  nlohmann::json slot = KitchenNode("Slot", {{{"type", "UIFurnitureSlot"}, {"fields", {{"button", "./Button"}}}}}, {button}, false);
  nlohmann::json fields = {{"panel", "./Page"}, {"cookingStationManageSO", "Stations"}, {"stationSlotTemplate", "./Row"},
                           {"upgradeTab", "./Page/Upgrade"}, {"upgradeContainer", "./Page/Upgrade"},
                           {"furnitureSlotTemplate", "./Slot"}, {"buildingTab", "./Page/Building"},
                           {"buildingContainer", "./Page/Building"}, {"buildingSubGroup", {"FoodDeliver"}},
                           {"decorationSubGroup", {"FoodDeliver"}}};
  nlohmann::json app = KitchenNode("Kitchen", {{{"type", "Canvas"}}, {{"type", "UIStation"}, {"fields", fields}}},
                                   {KitchenNode("Page", {}, {KitchenNode("Upgrade"), KitchenNode("Building")}), row, slot});
  GameObject* go = SceneManager::Instantiate(app, nullptr, &scene);
  Runtime::Step(1.0f / 60);
  return go->GetComponent<UI::UIStation>();
}

void BM_KitchenAppTabSwitch(benchmark::State& state) {
  UI::UIStation* kitchen = BuildKitchenApp();
  int tab = 0;
  auto next = [&] {
    switch (tab++ % 3) {
      case 0: kitchen->OpenUpgradePage(); break;
      case 1: kitchen->OpenBuildingPage(); break;
      default: kitchen->OpenDecorationPage(); break;
    }
  };
  for (int i = 0; i < 30; ++i) next();  // the pools grow to the largest tab
  const size_t entries = kitchen->furnitureSlotList.size(), rows = kitchen->cookingStationList.size();
  long worst = 0;
  for (auto _ : state) {
    long before = g_allocations.load();
    next();
    worst = std::max(worst, g_allocations.load() - before);
  }
  state.counters["allocations_per_switch"] = static_cast<double>(worst);
  if (kitchen->furnitureSlotList.size() != entries || kitchen->cookingStationList.size() != rows)
    state.SkipWithError("a tab switch grew a pool after warming up");
  Runtime::Reset();
  Graphics::Shutdown();
}

// The app open and still: once its fade is over no frame is presented.
void BM_KitchenAppStill(benchmark::State& state) {
  UI::UIStation* kitchen = BuildKitchenApp();
  kitchen->OpenUI();
  for (int i = 0; i < 60; ++i) {  // past the fade
    Runtime::Step(1.0f / 60);
    Graphics::RenderFrame();
  }
  const std::uint64_t presented = Graphics::FramesRendered();
  long worst = 0;
  for (auto _ : state) {
    long before = g_allocations.load();
    Runtime::Step(1.0f / 60);
    Graphics::RenderFrame();
    worst = std::max(worst, g_allocations.load() - before);
  }
  state.counters["allocations_per_frame"] = static_cast<double>(worst);
  state.counters["frames_presented"] = static_cast<double>(Graphics::FramesRendered() - presented);
  if (Graphics::FramesRendered() != presented) state.SkipWithError("a still app presented a frame");
  Runtime::Reset();
  Graphics::Shutdown();
}

BENCHMARK(BM_KitchenAppTabSwitch)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KitchenAppStill)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UIScreenOffscreen)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UIScreenHeadless)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UIScreenSteadyOffscreen)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
