#pragma once
// A café running the day cycle with the real managers: a diner with a door, a table and its two
// chairs, a stove and a dish in stock, the board, the purse, quests, impressions, customers,
// employees, the backdrop, the transition and the phone's day circle. One transcript holds, in
// order, what the game raises along the way: each saved section, the day clock's actions, the
// stock's menu refresh, quest progress and every change of the time of day (noted at the end of
// the frame it happened in). The steps' own outcomes are read from the managers.
#include <climits>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Core/Application.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Data/AssetDatabase.h"
#include "Engine/Render/Graphics.h"
#include "Engine/Save/ZSV.h"
#include "Scripts/AI/AIMove.h"
#include "Scripts/AI/MovementPoint.h"
#include "Scripts/Background/BackgroundManager.h"
#include "Scripts/Building/Data/FurnitureDataManager.h"
#include "Scripts/Building/Grid/GridSystem.h"
#include "Scripts/Building/System/BuildingSystem.h"
#include "Scripts/Building/Zone/Data/ZoneSystem.h"
#include "Scripts/Character/Customer/CustomerBehavior.h"
#include "Scripts/Character/Customer/CustomerManager.h"
#include "Scripts/Character/Employee/CharacterWorkBehavior.h"
#include "Scripts/Character/Employee/EmployeeManager.h"
#include "Scripts/DailyTotalSummary/DailyTotalSummaryManager.h"
#include "Scripts/DailyTotalSummary/TimeCircleManager.h"
#include "Scripts/Furniture/MultiInteract/CookingCounterFurniture.h"
#include "Scripts/Furniture/NotInteract/ChairFurniture.h"
#include "Scripts/Furniture/NotInteract/DoorFurniture.h"
#include "Scripts/Furniture/SingleInteract/TableFurniture.h"
#include "Scripts/Impression/CustomerImpression.h"
#include "Scripts/Impression/ImpressionRecordManager.h"
#include "Scripts/Inventory/InventoryManager.h"
#include "Scripts/Inventory/MenuManager.h"
#include "Scripts/Quest/QuestManager.h"
#include "Scripts/Save/SaveSystem.h"
#include "Scripts/UI/Phone/DailyTotalSummary/DailyTotalSummaryUI.h"
#include "Scripts/UI/Phone/HeaderUI/DayCircleUI.h"
#include "Scripts/UI/Phone/UIPhone.h"
#include "Scripts/UI/Transition/TransitionUI.h"
#include "Scripts/WorkInRestaurant/WorkManager.h"
#include "support/CafePath.h"
#include "support/TestWorld.h"
#include "tests/Scripts/DailyTotalSummary/IsolatedSaves.h"
#include "tests/Scripts/Quest/QuestTrail.h"

namespace zeve::test {

using Transcript = std::vector<std::string>;
inline Transcript* g_transcript = nullptr;
inline void Note(const std::string& line) {
  if (g_transcript) g_transcript->push_back(line);
}

inline const char* Name(TimePeriod p) {
  static const char* names[] = {"Dawn", "Day", "Dusk", "Night"};
  return names[static_cast<int>(p)];
}

inline nlohmann::json DayCycleAssets() {
  using nlohmann::json;
  return {{"assets",
           {{{"type", "TileBaseSO"}, {"name", "Floor"}, {"fields", {{"tileID", 1}, {"tileType", "Floor"}}}},
            {{"type", "TileBaseSO"}, {"name", "Wall"}, {"fields", {{"tileID", 1}, {"tileType", "Wall"}}}},
            {{"type", "TableSO"}, {"name", "101_Table"}, {"fields", {{"price", 30}}}},
            {{"type", "ChairSO"}, {"name", "111_Chair"}, {"fields", {{"price", 7}}}},
            {{"type", "DoorSO"}, {"name", "121_Door"}, {"fields", {{"blocksPath", false}}}},
            {{"type", "CookingStationDataSO"}, {"name", "Stove"}, {"fields", json::object()}},
            {{"type", "CookingCounterSO"}, {"name", "201_Stove"}, {"fields", {{"cookingStationDataSo", "Stove"}}}},
            {{"type", "IngredientData"}, {"name", "Egg"}, {"fields", json::object()}},
            {{"type", "MenuData"}, {"name", "FriedEgg"},
             {"fields", {{"cookingStationDataSo", "Stove"}, {"ingredients", {"Egg"}}, {"basePrice", 20},
                         {"isAvailableForSale", true}, {"isUnlock", true}}}},
            {{"type", "MenuCollection"}, {"name", "Menu"}, {"fields", {{"menuList", {"FriedEgg"}}}}},
            {{"type", "InventorySO"}, {"name", "Inventory"},
             {"fields", {{"money", 100}, {"allIngredientData", {{{"ingredientDataSO", "Egg"}, {"availableAmount", 20}}}}}}},
            {{"type", "ImpressionDataSO"}, {"name", "Impression"}, {"fields", json::object()}}}}};
}

// Notes each change of the time of day at the end of its frame, with the Open time left then.
struct PeriodWatch : Behaviour {
  std::vector<std::pair<TimePeriod, float>> changes;
  void Start() override { Look(false); }
  void LateUpdate() override { Look(true); }

 private:
  void Look(bool note) {
    const BackgroundManager* background = BackgroundManager::Instance;
    if (!background) return;
    if (note && background->currentTimePeriod != seen_) {
      changes.emplace_back(background->currentTimePeriod, TimeCircleManager::Instance ? TimeCircleManager::Instance->timer : -1.f);
      Note(std::string("BackgroundManager: ") + Name(background->currentTimePeriod));
    }
    seen_ = background->currentTimePeriod;
  }
  TimePeriod seen_ = TimePeriod::Day;
};

// A saved section that notes each save and runs the test's check then; it forwards to a real
// section when given one.
struct RecSection : Save::ISaveAndLoad {
  RecSection(Save::SaveName n, Save::ISaveAndLoad* real = nullptr) : name(n), forward(real) {}
  void NewGameInitData() override {
    if (forward) forward->NewGameInitData();
  }
  void Save(bool isAutoSave) override {
    Note("SaveSystem: " + std::string(Save::ToString(name)) + (isAutoSave ? ".Save(auto)" : ".Save(full)"));
    if (onSave) onSave();
    if (forward) forward->Save(isAutoSave);
  }
  void Load() override {
    if (forward) forward->Load();
  }
  Save::SaveName name;
  Save::ISaveAndLoad* forward;
  std::function<void()> onSave;
};

class DayCycleWorld {
 public:
  explicit DayCycleWorld(float step = 1.0f / 60.0f) : step_(step) {
    g_transcript = &transcript;
    Graphics::Init(GraphicsMode::None);
    EXPECT_EQ(AssetDatabase::LoadJson(DayCycleAssets()), 0);
    Build();
  }
  // A fresh run of the game over the same save folder; the save system loads the current slot
  // on the first frame, which has run when this returns.
  void Restart() {
    quests.reset();
    world.reset();
    sections.clear();
    ZSV::ClearFilesFromCache();
    Save::SaveSystem::IsLoad = true;
    Build();
    Step();
  }

  void Build() {
    world = std::make_unique<TestWorld>(step_);
    saves = &Add<Save::SaveSystem>("SaveSystem");
    zones = &Add<Zone::Data::ZoneSystem>("ZoneSystem");
    auto preset = std::make_shared<Zone::Data::ZonePresetData>();
    preset->zoneID = {0, Zone::ShopZone::Diner};
    preset->gridSizeX = 14;
    preset->floorSO = AssetDatabase::Find<Tessarets::LevelData::TileBaseSO>("Floor");
    preset->wallSO = AssetDatabase::Find<Tessarets::LevelData::TileBaseSO>("Wall");
    zones->zoneDataArray.push_back(preset);
    grid = &Add<Grid::GridSystem>("Grid");
    grid->zoneSystem = zones;
    grid->CreateGrid();
    path = std::make_unique<CafePath>(world->Create("Path"));
    building = path->building;
    GameObject& managers = world->Create("Managers");
    registry = &managers.AddComponent<Data::FurnitureDataManager>();
    work = &managers.AddComponent<WorkManager>();
    inventory = &managers.AddComponent<InventoryManager>();
    inventory->inventorySO = AssetDatabase::Get<InventorySO>("Inventory");
    menus = &managers.AddComponent<MenuManager>();
    menus->menuForSell = AssetDatabase::Get<MenuCollection>("Menu");
    quests = std::make_unique<QuestTrail>(managers.AddComponent<QuestManager>(), std::vector{QuestType::OpenZeveDays});
    QuestManager::Instance->questProgress.Add([](int slot) { Note("QuestManager.questProgress(" + std::to_string(slot) + ")"); });
    impressions = &managers.AddComponent<ImpressionRecordManager>();
    impressions->impressionDataSo = AssetDatabase::Get<ImpressionDataSO>("Impression");
    customers = &managers.AddComponent<CustomerManager>();
    customers->randomSpawnRangeList = {{100000, 100000}};  // armed, but nobody comes during a test
    employees = &managers.AddComponent<EmployeeManager>();
    background = &Add<BackgroundManager>("BackgroundManager");
    transition = &Add<TransitionUI>("TransitionUI");
    GameObject& phoneObject = world->Create("UIPhone");
    dayCircle = &world->Create("DayCircle", &phoneObject).AddComponent<DayCircleUI>();
    world->Create("DailySummary", &phoneObject).AddComponent<DailyTotalSummaryUI>();
    phone = &phoneObject.AddComponent<UIPhone>();
    summary = &Add<DailyTotalSummary::DailyTotalSummaryManager>("DailyTotalSummaryManager");
    circle = &Add<TimeCircleManager>("TimeCircleManager");
    periods = &Add<PeriodWatch>("PeriodWatch");
    BuildDiner();
    using Save::SaveName;
    sections.reserve(6);
    for (SaveName n : {SaveName::DailyTotalSummaryManager, SaveName::ImpressionRecordManager, SaveName::InventoryManager,
                       SaveName::InventorySo, SaveName::LocationManger, SaveName::QuestManager}) {
      sections.emplace_back(n, n == SaveName::DailyTotalSummaryManager ? summary : nullptr);
      saves->saveDic.emplace_back(n, Save::SaveSectionRef(&sections.back()));
    }
    circle->endDayTimeAction.Add([] { Note("TimeCircleManager.endDayTimeAction"); });
    circle->nextDayTimeAction.Add([] { Note("TimeCircleManager.nextDayTimeAction"); });
    circle->closeRestaurantButtonAction.Add([] { Note("TimeCircleManager.closeRestaurantButtonAction"); });
    inventory->updateAvailableMenu.Add([] { Note("InventoryManager.updateAvailableMenu"); });
  }
  ~DayCycleWorld() {
    g_transcript = nullptr;
    quests.reset();
    world.reset();
    AssetDatabase::Clear();
  }
  DayCycleWorld(const DayCycleWorld&) = delete;
  DayCycleWorld& operator=(const DayCycleWorld&) = delete;

  template <class T>
  T& Add(const std::string& name) {
    return world->Create(name).AddComponent<T>();
  }

  // Whether the layout may open: the diner asks for a table it has (or one it lacks).
  void SetLayoutOpenable(bool openable) {
    Zone::Data::ZoneData* diner = zones->GetZoneData(Zone::ShopZone::Diner);
    if (diner) diner->requireFurnitureDictionary[Furniture::BaseClass::FurnitureType::Table] = openable;
  }
  // A bare customer character standing in the café.
  CustomerBehavior& CustomerInside(const std::string& name) {
    GameObject& go = world->Create(name);
    auto& points = go.AddComponent<MovementPoint>();
    points.target = &world->Create("Target", &go);
    points.oldGrid = &world->Create("OldGrid", &go);
    go.AddComponent<AIMove>();
    go.AddComponent<CustomerImpression>();
    auto& c = go.AddComponent<CustomerBehavior>();
    customers->activeCustomer.emplace_back(&c);
    return c;
  }
  // A bare employee character at work in the café.
  CharacterWorkBehavior& EmployeeInside(const std::string& name) {
    auto& e = world->Create(name).AddComponent<CharacterWorkBehavior>();
    employees->activeEmployeesList.emplace_back(&e);
    return e;
  }
  // Units of egg on hand.
  int Eggs() { return inventory->GetAvailableIngredientAmount(AssetDatabase::Get<IngredientData>("Egg")); }

  Transcript Take() { return std::exchange(transcript, {}); }
  void Step(int frames = 1) { world->Step(frames); }
  void StepSeconds(float seconds, float dt = -1) { world->StepSeconds(seconds, dt); }
  // Steps frames until pred holds; false when it did not within maxFrames.
  bool StepUntil(const std::function<bool()>& pred, int maxFrames = 100000) {
    for (int i = 0; i < maxFrames; ++i) {
      if (pred()) return true;
      world->Step();
    }
    return pred();
  }
  // Steps until the given phase begins.
  bool StepUntilPhase(TimeType phase, int maxFrames = 100000) {
    return StepUntil([&] { return circle->timeType == phase; }, maxFrames);
  }

  int StoredDay() const { return saveFolder.StoredDay(); }
  RecSection& Section(Save::SaveName name) {
    for (RecSection& s : sections)
      if (s.name == name) return s;
    return sections.front();
  }

  IsolatedSaves saveFolder;  // before the world: its objects may write there while they die
  float step_;
  std::unique_ptr<TestWorld> world;
  Transcript transcript;
  Save::SaveSystem* saves = nullptr;
  std::vector<RecSection> sections;
  Zone::Data::ZoneSystem* zones = nullptr;
  Grid::GridSystem* grid = nullptr;
  std::unique_ptr<CafePath> path;
  BuildingSystem* building = nullptr;
  Data::FurnitureDataManager* registry = nullptr;
  WorkManager* work = nullptr;
  InventoryManager* inventory = nullptr;
  MenuManager* menus = nullptr;
  std::unique_ptr<QuestTrail> quests;
  ImpressionRecordManager* impressions = nullptr;
  CustomerManager* customers = nullptr;
  EmployeeManager* employees = nullptr;
  BackgroundManager* background = nullptr;
  TransitionUI* transition = nullptr;
  DayCircleUI* dayCircle = nullptr;
  UIPhone* phone = nullptr;
  DailyTotalSummary::DailyTotalSummaryManager* summary = nullptr;
  TimeCircleManager* circle = nullptr;
  PeriodWatch* periods = nullptr;
  Furniture::SingleInteract::TableFurniture* table = nullptr;

 private:
  template <class Piece>
  Piece& Put(const char* kind, Grid::GridPosition at,
             Tessarets::FurnitureData::FurnitureSize size = Tessarets::FurnitureData::FurnitureSize::X1Y1) {
    Piece& piece = world->Create(kind).AddComponent<Piece>();
    piece.furnitureSize = size;
    piece.ChangeFurnitureBaseSo(AssetDatabase::Find<Tessarets::FurnitureData::FurnitureBaseSO>(kind));
    piece.transform().SetPosition(Grid::GridSystem::GetWorldPosition(at));
    EXPECT_TRUE(piece.SetupGrid(false));
    registry->AddData(&piece);
    return piece;
  }
  // Door, a two-seat table and a stove, the path graph scanned and the seats set up: the
  // layout check passes and the table is free.
  void BuildDiner() {
    Put<Furniture::NotInteract::DoorFurniture>("121_Door", {2, 3});
    table = &Put<Furniture::SingleInteract::TableFurniture>("101_Table", {5, 1},
                                                            Tessarets::FurnitureData::FurnitureSize::X2Y1);
    Put<Furniture::NotInteract::ChairFurniture>("111_Chair", {6, 1});
    Put<Furniture::NotInteract::ChairFurniture>("111_Chair", {3, 1});
    Put<Furniture::MultiInteract::CookingCounterFurniture>("201_Stove", {10, 1}).interactGridList = {{10, 0}};
    path->Rescan();
    for (auto& t : registry->allTableList) t->SetupChair();
    registry->SetupTableHost();
  }
};

}  // namespace zeve::test
