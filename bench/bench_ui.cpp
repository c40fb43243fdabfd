// The interface per frame: a screen of 200 widgets (buttons with labels, toggles, sliders,
// images and texts in a grid) laid out, hit-tested under a moving pointer and drawn offscreen
// (and headless). Beside the frame benchmark's numbers: a steady frame should allocate nothing.
// The menu app over the shipped catalogue: once open, a page flip, a filter change and a rebuild
// for a stock change allocate nothing, and the open app at rest presents no frame.
// The zone app: a tab switch allocates nothing once its slots exist, and the open app at rest
// presents no frame once its fade is over.
// Then the diner building app of the real game, offscreen, on a new café with the phone open:
//   BM_BuildingAppStill: the app open and nothing moving once its fade has ended: 600 frames
//     allocate nothing, and present no more frames than the café alone does with the phone shut
//     (its animals walk; the app's picture does not change).
//   BM_BuildingAppTabSwitch: one tab press after another over the shipped catalogue: the time of
//     one switch; once the slot pool has grown to the largest tab, a switch allocates nothing.
// Then the farm app of the real game, headless on a new café: the largest allocation count of a
// tab switch once the slot pool has grown and of the description panel's stock refresh, and the
// frames presented while the app stands open and still.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "AllocationCounter.h"
#include "AllocationTrace.h"
#include "Engine/Core/EngineState.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Paths.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/SceneManager.h"
#include "Engine/Core/Time.h"
#include "Engine/Data/AssetDatabase.h"
#include "Engine/Localization/Localization.h"
#include "Engine/Render/Graphics.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Selectable.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UISystem.h"
#include "Scripts/Building/CookingStation/UIStation.h"
#include "Scripts/Building/UI/Farm/DescriptionInFarm.h"
#include "Scripts/Building/UI/Farm/UIBuildingFarm.h"
#include "Scripts/Building/UI/UIBuilding.h"
#include "Scripts/Building/UI/UIFurnitureSlot.h"
#include "Scripts/Building/Zone/UI/UIZone.h"
#include "Scripts/DailyTotalSummary/DailyTotalSummaryManager.h"
#include "Scripts/Inventory/InventoryManager.h"
#include "Scripts/Inventory/MenuManager.h"
#include "Scripts/Tessarets/FoodData/MenuCollection.h"
#include "Scripts/TileMapData/TileMapManager.h"
#include "Scripts/UI/CustomUI/CustomButton.h"
#include "Scripts/UI/MainMenu/NewGameStart.h"
#include "Scripts/UI/Phone/MenageMenu/ManageMenuUI.h"
#include "Scripts/UI/Phone/Quest/QuestUI.h"
#include "Scripts/UI/Phone/UIPhone.h"
#include "tools/common/DemoRun.h"
#include "Scripts/Character/Employee/EmployeeManager.h"
#include "Scripts/Tessarets/EmployeeData/EmployeeAppearanceSO.h"
#include "Scripts/UI/Phone/Index/IndexTypePageButton.h"
#include "Scripts/UI/Phone/Index/IndexUI.h"
#include "Engine/Audio/AudioEngine.h"
#include "Engine/Audio/SilentAudioBackend.h"
#include "Scripts/UI/Phone/RadioUI.h"
#include "Scripts/Audio/Sonavo_Radio_Controller.h"
#include "Scripts/UI/Phone/Storage/StorageDescription.h"
#include "Scripts/UI/Phone/Storage/StorageManagerUI.h"
#include "Scripts/UI/Phone/ManageEmployee/DescriptionInManageEmployee.h"
#include "Scripts/UI/Phone/ManageEmployee/ManageEmployeeUI.h"
#include "Scripts/UI/Phone/ManageEmployee/StaffButtonInManageEmployee.h"
#include "Scripts/UI/Phone/ManageEmployee/StaffInManageEmployeeButton.h"
#include "Engine/Prefs/Prefs.h"
#include "Scripts/UI/Phone/SettingUI/SettingUI.h"
#include "Scripts/UI/Phone/DailyTotalSummary/DailyTotalSummaryUI.h"
#include "Scripts/UI/Phone/Review/ReviewUI.h"
#include "Scripts/UI/Phone/TimeAndLocation/TimeAndLocationUI.h"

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

// An object of the interface scene by name, wherever it stands.
nlohmann::json SceneObjectNamed(const char* name) {
  std::ifstream in(Paths::DataPath("Scenes/UIScene.json"));
  const nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
  std::vector<const nlohmann::json*> todo;
  for (const nlohmann::json& o : doc["objects"]) todo.push_back(&o);
  while (!todo.empty()) {
    const nlohmann::json* o = todo.back();
    todo.pop_back();
    if (o->value("name", "") == name) return *o;
    if (auto it = o->find("children"); it != o->end())
      for (const nlohmann::json& c : *it) todo.push_back(&c);
  }
  return {};
}

// The menu app's object as the interface scene has it.
nlohmann::json MenuAppObject() { return SceneObjectNamed("ManageMenuUI"); }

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

// ---- the zone app ----

nlohmann::json ZoneNode(const std::string& name, nlohmann::json components = nlohmann::json::array(),
                        nlohmann::json children = nlohmann::json::array(), bool active = true) {
  if (!components.is_array()) components = nlohmann::json::array();
  if (!children.is_array()) children = nlohmann::json::array();
  components.insert(components.begin(), nlohmann::json::object({{"type", "RectTransform"}}));
  return {{"name", name}, {"active", active}, {"components", components}, {"children", children}};
}

// Twelve walls, four fences and sixteen floors, some with three colour variants.
nlohmann::json ZoneCatalogue() {
  nlohmann::json assets = nlohmann::json::array();
  nlohmann::json lists = {{"wallListSO", nlohmann::json::array()}, {"fenceListSO", nlohmann::json::array()},
                          {"floorListSO", nlohmann::json::array()}, {"farmistSO", nlohmann::json::array()}};
  const struct { const char* type; const char* list; int count; } kinds[] = {
      {"Wall", "wallListSO", 12}, {"Fence", "fenceListSO", 4}, {"Floor", "floorListSO", 16}};
  for (const auto& kind : kinds)
    for (int i = 0; i < kind.count; ++i) {
      const std::string name = std::string(kind.type) + std::to_string(i);
      nlohmann::json palettes = nlohmann::json::array();
      for (int v = 0; v < (i % 3 == 0 ? 3 : 1); ++v) palettes.push_back({{"colors", {{0.2f * v, 0.5f, 0.4f, 1}}}});
      assets.push_back({{"type", "TileBaseSO"},
                        {"name", name},
                        {"fields",
                         {{"tileID", i}, {"tileType", kind.type}, {"price", 5 + i}, {"starPrice", i % 5 == 4 ? 2 : 0},
                          {"isUnlock", true}, {"tileSpriteList", nlohmann::json::array({nlohmann::json::object()})},
                          {"colorPaletteList", palettes}}}});
      lists[kind.list].push_back(name);
    }
  assets.push_back({{"type", "LevelManageSO"}, {"name", "Levels"}, {"fields", lists}});
  assets.push_back({{"type", "InventorySO"}, {"name", "Inventory"}, {"fields", {{"money", 100}, {"starPoint", 3}}}});
  return {{"assets", assets}};
}

nlohmann::json ZoneApp() {
  nlohmann::json button = {{"type", "CustomButton"}};
  nlohmann::json slot = ZoneNode("SlotTemplate",
                                 {{{"type", "Image"}},
                                  {{"type", "UIZoneSlot"},
                                   {"fields", {{"button", "."}, {"image", "./Picture"}, {"furniturePriceText", "./Price"}}}},
                                  button},
                                 {ZoneNode("Picture", {{{"type", "Image"}}}), ZoneNode("Price", {{{"type", "Text"}}})}, false);
  nlohmann::json fields = {{"panel", "./Page"},
                           {"uiZoneSlotTemplate", "./SlotTemplate"},
                           {"containerForItem", "./Page/Content"},
                           {"headerText", "./Page/Header"},
                           {"content", "./Page/Content"},
                           {"uiTabWall", {{"customButton", "./Page/WallTab"}}},
                           {"uITabFloor", {{"customButton", "./Page/FloorTab"}}}};
  nlohmann::json grid = {{"type", "GridLayoutGroup"}, {"fields", {{"cellSize", {80, 96}}, {"spacing", {8, 8}}}}};
  return ZoneNode("Zone",
                  {{{"type", "Canvas"}},
                   {{"type", "UIZone"}, {"fields", fields}},
                   {{"type", "UITabWall"}, {"fields", {{"uiName", "Walls"}}}},
                   {{"type", "UITabFloor"}, {"fields", {{"uiName", "Floors"}}}}},
                  {ZoneNode("Page", {},
                            {ZoneNode("Header", {{{"type", "Text"}}}), ZoneNode("WallTab", {{{"type", "Image"}}, button}),
                             ZoneNode("FloorTab", {{{"type", "Image"}}, button}), ZoneNode("Content", {grid})},
                            false),
                   slot});
}

void BM_ZoneAppTabSwitch(benchmark::State& state) {
  Runtime::Reset();
  EngineState::Reset();
  Graphics::Init(GraphicsMode::Offscreen, 1280, 720);
  UISystem::SetScreenSize(1280, 720);
  AssetDatabase::LoadDocuments({{"zone", ZoneCatalogue()}});
  Scene& scene = SceneManager::CreateScene("BenchZone");
  GameObject& managers = scene.CreateGameObject("Managers");
  managers.AddComponent<InventoryManager>().inventorySO = AssetDatabase::Get<InventorySO>("Inventory");
  managers.AddComponent<TileMapData::TileMapManager>().levelManageSo =
      AssetDatabase::Get<Tessarets::LevelData::LevelManageSO>("Levels");
  auto* app = SceneManager::Instantiate(ZoneApp(), nullptr, &scene)->GetComponent<Zone::UI::UIZone>();
  auto frame = [] {
    Runtime::Step(1.0f / 60);
    Graphics::RenderFrame();
  };
  frame();
  app->OpenUI();
  for (int i = 0; i < 60; ++i) frame();  // a second: the fade is long over
  const auto presented = Graphics::FramesRendered();
  for (int i = 0; i < 60; ++i) frame();
  state.counters["presented_at_rest"] = static_cast<double>(Graphics::FramesRendered() - presented);
  CustomButton* tabs[] = {app->TabButton(false), app->TabButton(true)};
  // Both tabs once, so the pool holds the larger offer and every list has its size.
  for (int i = 0; i < 2; ++i)
    for (CustomButton* tab : tabs) tab->onClick.Invoke(), frame();
  long worst = 0;
  int turn = 0;
  for (auto _ : state) {
    const long before = g_allocations.load();
    tabs[turn++ % 2]->onClick.Invoke();
    worst = std::max(worst, g_allocations.load() - before);
    frame();
  }
  state.counters["allocations_per_tab_switch"] = static_cast<double>(worst);
  Runtime::Reset();
  Graphics::Shutdown();
}

BENCHMARK(BM_ZoneAppTabSwitch)->Unit(benchmark::kMicrosecond);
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
  // ZEVE_TRACE_ALLOCATIONS set: where the switches' allocations come from.
  const bool trace = std::getenv("ZEVE_TRACE_ALLOCATIONS") != nullptr;
  if (trace) zeve::bench::trace::Start();
  for (auto _ : state) {
    long before = g_allocations.load();
    next();
    worst = std::max(worst, g_allocations.load() - before);
    if (trace) zeve::bench::trace::Keep();
  }
  if (trace) zeve::bench::trace::PrintSites(stderr, 10);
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
  // ZEVE_TRACE_ALLOCATIONS set: where the switches' allocations come from.
  const bool trace = std::getenv("ZEVE_TRACE_ALLOCATIONS") != nullptr;
  if (trace) zeve::bench::trace::Start();
  for (auto _ : state) {
    const long before = g_allocations.load();
    press(next++);
    worst = std::max(worst, g_allocations.load() - before);
    if (trace) zeve::bench::trace::Keep();
  }
  if (trace) zeve::bench::trace::PrintSites(stderr, 10);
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
  long frames = 0;
  for (auto _ : state) {
    Runtime::Step(demo::kStep);
    Graphics::RenderFrame();
    ++frames;
  }
  state.counters["frames_presented"] = static_cast<double>(Graphics::FramesRendered() - before);
  // As many frames with the app closed (the phone on its grid): what the rest presents on its own.
  farm->CloseUI();
  for (int i = 0; i < 120; ++i) {
    Runtime::Step(demo::kStep);
    Graphics::RenderFrame();
  }
  const std::uint64_t closed = Graphics::FramesRendered();
  for (long i = 0; i < frames; ++i) {
    Runtime::Step(demo::kStep);
    Graphics::RenderFrame();
  }
  state.counters["frames_presented_without_app"] = static_cast<double>(Graphics::FramesRendered() - closed);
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

BENCHMARK(BM_FarmAppTabSwitch)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FarmAppStill)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FarmPanelStockRefresh)->Unit(benchmark::kMicrosecond);

// The collection book over the shipped catalogue with its dish list grown to 200: a page flip
// refills only the page's entries and allocates nothing, a keystroke's search over the 200 dishes
// (its time) allocates nothing, and the open book at rest presents nothing after its fade.

UI::Index::IndexUI* OpenBook() {
  Runtime::Reset();
  EngineState::Reset();
  Graphics::Init(GraphicsMode::Offscreen, 1280, 720);
  UISystem::SetScreenSize(1280, 720);
  AssetDatabase::LoadAll();
  Localization::LoadAll();
  Scene& scene = SceneManager::CreateScene("BenchBook");
  GameObject& managers = scene.CreateGameObject("Managers");
  managers.AddComponent<InventoryManager>().inventorySO = AssetDatabase::Find<InventorySO>("InventorySO");
  auto& menus = managers.AddComponent<MenuManager>();
  MenuCollection* catalogue = AssetDatabase::Find<MenuCollection>("MenuCollection");
  if (!catalogue || catalogue->menuList.empty()) return nullptr;
  const auto shipped = catalogue->menuList;
  for (size_t i = 0; catalogue->menuList.size() < 200; ++i) catalogue->menuList.push_back(shipped[i % shipped.size()]);
  menus.menuForSell = catalogue;
  managers.AddComponent<EmployeeManager>().employeeAppearanceSo =
      AssetDatabase::Find<Tessarets::EmployeeData::EmployeeAppearanceSO>("EmployeeAppearance");
  GameObject& root = Node(scene, nullptr, "Canvas");
  root.AddComponent<Canvas>();
  GameObject* go = SceneManager::Instantiate(SceneObjectNamed("Index"), &root);
  auto* book = go ? go->GetComponent<UI::Index::IndexUI>() : nullptr;
  if (!book) return nullptr;
  Runtime::Step(1.0f / 60);
  book->OpenUI();
  for (int i = 0; i < 60; ++i) {
    Runtime::Step(1.0f / 60);
    Graphics::RenderFrame();
  }
  return book;
}

template <class Change>
void MeasureBook(benchmark::State& state, Change change, const char* counter) {
  UI::Index::IndexUI* book = OpenBook();
  UI::Index::IndexTypePageButton* dishes = book ? book->OpenTab() : nullptr;
  if (!dishes) {
    state.SkipWithError("the interface scene has no collection book");
    EndMenuApp();
    return;
  }
  int n = 0;
  for (; n < 8; ++n) change(*dishes, n);
  long worst = 0;
  for (auto _ : state) {
    const long before = g_allocations.load();
    change(*dishes, n++);
    worst = std::max(worst, g_allocations.load() - before);
  }
  state.counters[counter] = static_cast<double>(worst);
  if (worst != 0) state.SkipWithError("the open book allocated");
  EndMenuApp();
}

void BM_BookPageFlip(benchmark::State& state) {
  MeasureBook(state, [](UI::Index::IndexTypePageButton& tab, int n) { n % 2 ? tab.PreviousPage() : tab.NextPage(); },
              "allocations_per_flip");
}
void BM_BookSearchKeystroke(benchmark::State& state) {
  static const std::string texts[] = {"o", "om", "ome", "omel", "ome", "om"};
  MeasureBook(state, [](UI::Index::IndexTypePageButton& tab, int n) { tab.Search(texts[n % 6]); },
              "allocations_per_keystroke");
}
void BM_BookStill(benchmark::State& state) {
  if (!OpenBook()) {
    state.SkipWithError("the interface scene has no collection book");
    EndMenuApp();
    return;
  }
  const auto presented = Graphics::FramesRendered();
  for (auto _ : state) {
    Runtime::Step(1.0f / 60);
    Graphics::RenderFrame();
  }
  const double perFrame = static_cast<double>(Graphics::FramesRendered() - presented) / static_cast<double>(state.iterations());
  state.counters["presented_per_frame"] = perFrame;
  if (perFrame != 0) state.SkipWithError("the still book presented frames");
  EndMenuApp();
}

BENCHMARK(BM_BookPageFlip)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BookSearchKeystroke)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BookStill)->Unit(benchmark::kMicrosecond);
// The radio app open over a new, still café while a song plays on the frame-clocked silent back
// end: its update writes the song's label and slider only when the song or its whole second
// changes, so over 600 frames it allocates nothing and the open app presents at most once a
// second. The app's update is run by hand after each frame so that only its own work is counted.
RadioUI* OpenRadioApp(benchmark::State& state) {
  const std::string dir = (std::filesystem::temp_directory_path() / "zeve_bench_ui_radio").string();
  if (!demo::Prepare("bench_ui", dir, true)) {
    state.SkipWithError("the game did not start (run from the build tree, or set ZEVE_ROOT)");
    return nullptr;
  }
  auto audio = std::make_unique<AudioEngine>(std::make_unique<SilentAudioBackend>(SilentAudioBackend::Clock::Frame));
  audio->Initialize();
  AudioEngine::Install(std::move(audio));
  if (!demo::LoadScenes(demo::kStep)) {
    state.SkipWithError("the game did not start (run from the build tree, or set ZEVE_ROOT)");
    return nullptr;
  }
  Log::SetEcho(false);
  NewGameStart::Run(0, "", true);
  demo::Seconds(0.5f);
  UIPhone* phone = UIPhone::Instance;
  auto* radio = phone && !phone->radioUIApp.empty() ? dynamic_cast<RadioUI*>(phone->radioUIApp.Get(*phone)) : nullptr;
  if (!radio) {
    state.SkipWithError("the interface scene has no radio app");
    return nullptr;
  }
  phone->OpenUI(true);
  phone->OpenUIApp(radio);
  demo::Seconds(1);  // past the fade
  return radio;
}

struct RadioFrameCount {
  long allocations = 0, presents = 0;
};
// Frames with the app's update run by hand: its allocations and the frames presented.
RadioFrameCount RadioFrames(RadioUI& radio, int n) {
  RadioFrameCount out;
  for (int i = 0; i < n; ++i) {
    Runtime::Step(demo::kStep);
    const long before = g_allocations.load();
    radio.Update();
    out.allocations += g_allocations.load() - before;
    const std::uint64_t frames = Graphics::FramesRendered();
    Graphics::RenderFrame();
    out.presents += static_cast<long>(Graphics::FramesRendered() - frames);
  }
  return out;
}

void BM_RadioAppPlaying(benchmark::State& state) {
  RadioUI* radio = OpenRadioApp(state);
  if (!radio) {
    Finish();
    AudioEngine::Uninstall();
    return;
  }
  Time::timeScale = 0;  // the café stands still; the song plays on
  radio->SetEnabled(false);
  UIPhone* phone = UIPhone::Instance;
  // The phone at rest without the app, for what the rest of the screen presents by itself.
  phone->CloseUIApp();
  RadioFrames(*radio, 60);
  const RadioFrameCount shut = RadioFrames(*radio, 600);
  phone->OpenUIApp(radio);
  RadioFrames(*radio, 60);  // past the fade
  RadioFrameCount open;
  for (auto _ : state) {
    const RadioFrameCount one = RadioFrames(*radio, 1);
    open.allocations += one.allocations;
    open.presents += one.presents;
  }
  const double seconds = static_cast<double>(state.iterations()) * demo::kStep;
  state.counters["update_allocations"] = static_cast<double>(open.allocations);
  state.counters["frames_presented"] = static_cast<double>(open.presents);
  state.counters["frames_presented_without_app"] = static_cast<double>(shut.presents);
  if (open.allocations != 0) state.SkipWithError("the radio app's update allocated");
  if (static_cast<double>(open.presents - shut.presents) > seconds + 1)
    state.SkipWithError("the playing radio app presented more than once a second");
  radio->SetEnabled(true);
  Time::timeScale = 1;
  Finish();
  AudioEngine::Uninstall();
}

BENCHMARK(BM_RadioAppPlaying)->Unit(benchmark::kMicrosecond)->Iterations(600);

// The quest app open on a new café and still, the café paused behind it: after the fade it
// presents nothing.
void BM_QuestAppStill(benchmark::State& state) {
  const std::string dir = (std::filesystem::temp_directory_path() / "zeve_bench_ui_quest").string();
  if (!demo::Prepare("bench_ui", dir, true) || !demo::LoadScenes(demo::kStep)) {
    state.SkipWithError("the game did not start (run from the build tree, or set ZEVE_ROOT)");
    return;
  }
  Log::SetEcho(false);
  NewGameStart::Run(0, "", true);
  demo::Seconds(0.5f);
  UIPhone* phone = UIPhone::Instance;
  UI::QuestUI* quests = nullptr;
  if (phone)
    for (auto& ref : phone->allUI)
      if (auto* app = dynamic_cast<UI::QuestUI*>(ref.Get(*phone))) quests = app;
  if (!quests) {
    state.SkipWithError("the interface scene has no quest app");
    Finish();
    return;
  }
  phone->OpenUI(true);
  phone->OpenUIApp(quests);
  demo::Seconds(1);  // past the fade
  Time::timeScale = 0;
  for (int i = 0; i < 240; ++i) {  // the cards' pictures settle
    Runtime::Step(demo::kStep);
    Graphics::RenderFrame();
  }
  const std::uint64_t before = Graphics::FramesRendered();
  for (auto _ : state) {
    Runtime::Step(demo::kStep);
    Graphics::RenderFrame();
  }
  const std::uint64_t presented = Graphics::FramesRendered() - before;
  state.counters["frames_presented"] = static_cast<double>(presented);
  if (presented != 0) state.SkipWithError("the still quest app presented frames");
  Time::timeScale = 1;
  Finish();
}

BENCHMARK(BM_QuestAppStill)->Unit(benchmark::kMicrosecond);

// The storage app over a full stock with an entry pinned: a stock change rebuilds grid and panel
// without an allocation, and the open app at rest presents no frame.

// The storage app over a full stock, an egg pinned in its panel.
nlohmann::json StorageAppObject() {
  std::ifstream in(Paths::DataPath("Scenes/UIScene.json"));
  const nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
  std::vector<const nlohmann::json*> todo;
  for (const nlohmann::json& o : doc["objects"]) todo.push_back(&o);
  while (!todo.empty()) {
    const nlohmann::json* o = todo.back();
    todo.pop_back();
    if (o->value("name", "") == "StorageManagerUI") return *o;
    if (auto it = o->find("children"); it != o->end())
      for (const nlohmann::json& c : *it) todo.push_back(&c);
  }
  return {};
}

StorageManagerUI* BuildStorageApp() {
  Runtime::Reset();
  EngineState::Reset();
  Graphics::Init(GraphicsMode::Offscreen, 1280, 720);
  UISystem::SetScreenSize(1280, 720);
  AssetDatabase::LoadAll();
  Localization::LoadAll();
  Localization::SetLanguage("en");
  Scene& scene = SceneManager::CreateScene("BenchStorage");
  GameObject& managers = scene.CreateGameObject("Managers");
  auto& inventory = managers.AddComponent<InventoryManager>();
  inventory.inventorySO = AssetDatabase::Find<InventorySO>("InventorySO");
  for (IngredientDataGroup& entry : inventory.inventorySO->allIngredientData) entry.availableAmount = 500;
  GameObject& root = Node(scene, nullptr, "Canvas");
  root.AddComponent<Canvas>();
  GameObject* go = SceneManager::Instantiate(StorageAppObject(), &root);
  StorageManagerUI* app = go ? go->GetComponent<StorageManagerUI>() : nullptr;
  if (!app) return nullptr;
  Runtime::Step(1.0f / 60);
  app->OpenUI();
  Runtime::Step(1.0f / 60);
  if (StorageManagerButton* first = app->buttonList.front().Get(*app)) first->ClickOpenDescription();
  for (int i = 0; i < 60; ++i) {
    Runtime::Step(1.0f / 60);
    Graphics::RenderFrame();
  }
  return app;
}

// A stock change of the pinned entry (the kitchen using one, a harvest adding one): grid and panel
// rebuild; after a first round, without an allocation.
void BM_StorageAppStockChange(benchmark::State& state) {
  StorageManagerUI* app = BuildStorageApp();
  StorageDescription* panel = app ? app->Description() : nullptr;
  if (!panel || !panel->gameObject().activeInHierarchy()) {
    state.SkipWithError("the interface scene has no storage app with its panel");
    if (app) EndMenuApp();
    return;
  }
  IngredientData* pinned = panel->clickedData->ingredientDataSO.get();
  int n = 0;
  auto change = [&] { InventoryManager::Instance->ChangeIngredientData(pinned, n++ % 2 ? 1 : -1); };
  for (int i = 0; i < 8; ++i) change();
  long worst = 0;
  for (auto _ : state) {
    long before = g_allocations.load();
    change();
    worst = std::max(worst, g_allocations.load() - before);
  }
  state.counters["allocations_per_change"] = static_cast<double>(worst);
  if (worst != 0) state.SkipWithError("a stock change of the open storage app allocated");
  EndMenuApp();
}

// The open app at rest, its panel shown: nothing presented.
void BM_StorageAppIdle(benchmark::State& state) {
  if (!BuildStorageApp()) {
    state.SkipWithError("the interface scene has no storage app");
    return;
  }
  const auto presented = Graphics::FramesRendered();
  for (auto _ : state) {
    Runtime::Step(1.0f / 60);
    Graphics::RenderFrame();
  }
  const double presentedPerFrame = static_cast<double>(Graphics::FramesRendered() - presented) / static_cast<double>(state.iterations());
  state.counters["presented_per_frame"] = presentedPerFrame;
  if (presentedPerFrame != 0) state.SkipWithError("the idle storage app presented frames");
  EndMenuApp();
}

BENCHMARK(BM_StorageAppStockChange)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StorageAppIdle)->Unit(benchmark::kMicrosecond);

// The employee app over the shipped catalogue with 30 staff (20 working, 8 resting, 2
// part-timers), opened and its fade run out.
ManageEmployeeUI* BuildStaffApp() {
  Runtime::Reset();
  EngineState::Reset();
  Graphics::Init(GraphicsMode::Offscreen, 1280, 720);
  UISystem::SetScreenSize(1280, 720);
  AssetDatabase::LoadAll();
  Localization::LoadAll();
  Scene& scene = SceneManager::CreateScene("BenchStaff");
  GameObject& managers = scene.CreateGameObject("Managers");
  auto& inventory = managers.AddComponent<InventoryManager>();
  inventory.inventorySO = AssetDatabase::Find<InventorySO>("InventorySO");
  auto& staff = managers.AddComponent<EmployeeManager>();
  staff.employeeTeam = AssetDatabase::Find<EmployeeTeamSO>("MainEmployeeTeam");
  staff.employeePayment = AssetDatabase::Find<EmployeePayment>("EmployeePayment");
  staff.employeeAppearanceSo = AssetDatabase::Find<Tessarets::EmployeeData::EmployeeAppearanceSO>("EmployeeAppearance");
  EmployeeTeamSO* team = staff.employeeTeam.get();
  if (!team || !inventory.inventorySO) return nullptr;
  team->activeEmployeeList.clear();
  team->inventoryEmployeeList.clear();
  team->freelanceEmployeeList.clear();
  for (int id = -2; id < 28; ++id) {
    EmployeeData e;
    e.employeeID = id;
    e.employeeName = "Staff " + std::to_string(id);
    e.employeeJob = static_cast<EmployeeJob>((id + 3) % 3);
    e.bodyIndex = 1 + (id + 2) % 6;
    e.hairIndex = (id + 2) % 10;
    e.clothIndex = (id + 2) % 10;
    (id < 0 ? team->freelanceEmployeeList : id < 20 ? team->activeEmployeeList : team->inventoryEmployeeList).push_back(e);
  }
  inventory.inventorySO->limitActiveEmployee = 30;
  GameObject& root = Node(scene, nullptr, "Canvas");
  root.AddComponent<Canvas>();
  GameObject* go = SceneManager::Instantiate(SceneObjectNamed("ManageEmployeeUI"), &root);
  ManageEmployeeUI* app = go ? go->GetComponent<ManageEmployeeUI>() : nullptr;
  if (!app) return nullptr;
  Runtime::Step(1.0f / 60);
  app->OpenUI();
  for (int i = 0; i < 60; ++i) {
    Runtime::Step(1.0f / 60);
    Graphics::RenderFrame();
  }
  return app;
}

// A full rebuild of the staff tab (as after a hire or a part-timer leaving) and a rebuild that
// keeps the panel (after a switch or a priority), alternating; the pool is warm after the first.
void BM_StaffAppRebuild(benchmark::State& state) {
  ManageEmployeeUI* app = BuildStaffApp();
  StaffButtonInManageEmployee* tab = app ? app->Staff() : nullptr;
  if (!tab) {
    state.SkipWithError("the interface scene has no employee app");
    return;
  }
  int n = 0;
  for (; n < 4; ++n) n % 2 ? tab->OpenStaffTab() : tab->OpenStaffTabDontCloseDescription();
  long worst = 0;
  for (auto _ : state) {
    long before = g_allocations.load();
    n++ % 2 ? tab->OpenStaffTab() : tab->OpenStaffTabDontCloseDescription();
    worst = std::max(worst, g_allocations.load() - before);
  }
  state.counters["rows"] = static_cast<double>(tab->buttonIndex);
  state.counters["allocations_per_rebuild"] = static_cast<double>(worst);
  if (tab->buttonIndex != 30) state.SkipWithError("the tab did not list the 30 staff");
  if (worst != 0) state.SkipWithError("a rebuild of the staff tab allocated");
  EndMenuApp();
}

// A part-timer shown in the panel uses a task: only its task line is written again.
void BM_StaffAppPartTimerTick(benchmark::State& state) {
  ManageEmployeeUI* app = BuildStaffApp();
  StaffButtonInManageEmployee* tab = app ? app->Staff() : nullptr;
  StaffInManageEmployeeButton* row = nullptr;
  if (tab)
    for (StaffInManageEmployeeButton* r : tab->ShownRows())
      if (r->employeeID == -1) row = r;
  EmployeeManager* staff = EmployeeManager::Instance;
  if (!row || !staff) {
    state.SkipWithError("the employee app lists no part-timer");
    return;
  }
  row->OpenManageEmployee();
  EmployeeData& partTimer = *row->employeeData();
  int n = 0;
  long worst = 0;
  for (auto _ : state) {
    partTimer.taskAmount = 1 + n++ % 9;
    long before = g_allocations.load();
    staff->updatePartTimerTaskAmount.Invoke();
    worst = std::max(worst, g_allocations.load() - before);
  }
  state.counters["allocations_per_tick"] = static_cast<double>(worst);
  // The line is one new text: the term, " : " and the count, built once.
  if (worst > 2) state.SkipWithError("a part-timer's task tick did more than write its one line");
  EndMenuApp();
}

BENCHMARK(BM_StaffAppRebuild)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StaffAppPartTimerTick)->Unit(benchmark::kMicrosecond);

// The settings app of the real game: one drag of the music slider from 0 to 100, ten steps of
// the slider in each frame as a fast pointer gives them, writes the preferences file at most
// once a frame (every step stores the channel's three keys).
void BM_SettingsVolumeDrag(benchmark::State& state) {
  const std::string dir = (std::filesystem::temp_directory_path() / "zeve_bench_ui_settings").string();
  if (!demo::Prepare("bench_ui", dir, false) || !demo::LoadScenes(demo::kStep)) {
    state.SkipWithError("the game did not start (run from the build tree, or set ZEVE_ROOT)");
    return;
  }
  Log::SetEcho(false);
  UIPhone* phone = UIPhone::Instance;
  UI::SettingUI* settings = phone ? phone->settingUI() : nullptr;
  Slider* slider = settings ? settings->musicVolume.slider.Get(*settings) : nullptr;
  if (!slider) {
    state.SkipWithError("the interface scene has no settings app with a music slider");
    Finish();
    return;
  }
  settings->OpenUI();
  settings->OpenSound();
  demo::Seconds(0.5f);
  long writes = 0, frames = 0;
  for (auto _ : state) {
    const long before = Prefs::WriteCount();
    for (int v = 0; v <= 100; v += 10) {
      auto steps = Runtime::LateHook().Add([slider, v] {
        for (int i = 0; i < 10 && v + i <= 100; ++i) slider->SetValue(static_cast<float>(v + i));
      });
      Runtime::Step(demo::kStep);
      Runtime::LateHook().Remove(steps);
      ++frames;
    }
    writes += Prefs::WriteCount() - before;
  }
  state.counters["prefs_writes_per_frame"] = frames ? static_cast<double>(writes) / static_cast<double>(frames) : 0;
  Finish();
}
BENCHMARK(BM_SettingsVolumeDrag)->Unit(benchmark::kMillisecond)->Iterations(3);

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

// The day's report, the reviews and the time-and-place app, each opened through the phone on a
// new café that has ended a day (tallies, reviews and a graph point to show), the café paused
// behind it: after the fade none presents a frame. Beside it, for the report and the reviews, the
// allocations of one more refresh of the open app once a first round has grown its pooled rows.
namespace {
template <class App>
App* OpenReportApp(benchmark::State& state, const char* name) {
  const std::string dir = (std::filesystem::temp_directory_path() / (std::string("zeve_bench_ui_") + name)).string();
  if (!demo::Prepare("bench_ui", dir, true) || !demo::LoadScenes(demo::kStep)) {
    state.SkipWithError("the game did not start (run from the build tree, or set ZEVE_ROOT)");
    return nullptr;
  }
  Log::SetEcho(false);
  NewGameStart::Run(0, "", true);
  demo::Seconds(5);  // a few customers in
  if (auto* days = DailyTotalSummary::DailyTotalSummaryManager::Instance) days->EndDay();
  demo::Seconds(0.5f);
  UIPhone* phone = UIPhone::Instance;
  App* app = nullptr;
  if (phone)
    for (auto& ref : phone->allUI)
      if (auto* a = dynamic_cast<App*>(ref.Get(*phone))) app = a;
  if (!app) {
    state.SkipWithError((std::string("the interface scene has no ") + name).c_str());
    Finish();
    return nullptr;
  }
  phone->OpenUI(true);
  phone->OpenUIApp(app);
  demo::Seconds(1);  // past the fade
  Time::timeScale = 0;
  for (int i = 0; i < 240; ++i) {  // pictures loaded on demand settle
    Runtime::Step(demo::kStep);
    Graphics::RenderFrame();
  }
  return app;
}

template <class App>
void ReportAppStill(benchmark::State& state, const char* name) {
  if (!OpenReportApp<App>(state, name)) return;
  const std::uint64_t before = Graphics::FramesRendered();
  for (auto _ : state) {
    Runtime::Step(demo::kStep);
    Graphics::RenderFrame();
  }
  const std::uint64_t presented = Graphics::FramesRendered() - before;
  state.counters["frames_presented"] = static_cast<double>(presented);
  if (presented != 0) state.SkipWithError("the still app presented frames");
  Time::timeScale = 1;
  Finish();
}

template <class App, class Refresh>
void MeasureReportRefresh(benchmark::State& state, const char* name, Refresh refresh) {
  App* app = OpenReportApp<App>(state, name);
  if (!app) return;
  for (int i = 0; i < 3; ++i) refresh(*app);
  long worst = 0;
  for (auto _ : state) {
    long before = g_allocations.load();
    refresh(*app);
    worst = std::max(worst, g_allocations.load() - before);
  }
  state.counters["allocations_per_refresh"] = static_cast<double>(worst);
  Time::timeScale = 1;
  Finish();
}

void BM_SummaryRefresh(benchmark::State& state) {
  MeasureReportRefresh<DailyTotalSummaryUI>(state, "DailyTotalSummaryUI", [](DailyTotalSummaryUI& app) { app.ShowSummary(); });
}
void BM_ReviewRefresh(benchmark::State& state) {
  MeasureReportRefresh<ReviewUI>(state, "ReviewUI", [](ReviewUI& app) { app.UpdateReviewRecordUI(); });
}

void BM_SummaryAppStill(benchmark::State& state) { ReportAppStill<DailyTotalSummaryUI>(state, "DailyTotalSummaryUI"); }
void BM_ReviewAppStill(benchmark::State& state) { ReportAppStill<ReviewUI>(state, "ReviewUI"); }
void BM_LocationAppStill(benchmark::State& state) { ReportAppStill<TimeAndLocationUI>(state, "TimeAndLocationUI"); }

BENCHMARK(BM_SummaryAppStill)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReviewAppStill)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LocationAppStill)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SummaryRefresh)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReviewRefresh)->Unit(benchmark::kMicrosecond);
}  // namespace

BENCHMARK_MAIN();
