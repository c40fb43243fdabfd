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
#include "support/CafeFloor.h"
#include "support/DinerCatalogue.h"
#include "support/TestWorld.h"
#include "tests/Scripts/DailyTotalSummary/StoredDay.h"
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

class DayCycleWorld : public TestWorld {
 public:
  explicit DayCycleWorld(float step = 1.0f / 60.0f) : TestWorld(step) {
    g_transcript = &transcript;
    Screen().Catalogue("diner", DinerCatalogue()).DataFolder().StartUpSaves();
    Build();
  }
  // A fresh run of the game over the same save folder; the save system loads the current slot
  // on the first frame, which has run when this returns.
  void Restart() {
    quests.reset();
    TestWorld::Restart();
    sections.clear();
    StartUpSaves(true);
    Build();
    Step();
  }

  void Build() {
    saves = &Add<Save::SaveSystem>("SaveSystem");
    floor = std::make_unique<CafeFloor>(*this, SmallDiner());
    zones = floor->zones;
    grid = floor->grid;
    building = floor->building;
    registry = floor->registry;
    work = &Manager<WorkManager>();
    inventory = &Manager<InventoryManager>();
    inventory->inventorySO = AssetDatabase::Get<InventorySO>("Inventory");
    menus = &Manager<MenuManager>();
    menus->menuForSell = AssetDatabase::Get<MenuCollection>("Menu");
    quests = std::make_unique<QuestTrail>(Manager<QuestManager>(), std::vector{QuestType::OpenZeveDays});
    QuestManager::Instance->questProgress.Add([](int slot) { Note("QuestManager.questProgress(" + std::to_string(slot) + ")"); });
    impressions = &Manager<ImpressionRecordManager>();
    impressions->impressionDataSo = AssetDatabase::Get<ImpressionDataSO>("Impression");
    customers = &Manager<CustomerManager>();
    customers->randomSpawnRangeList = {{100000, 100000}};  // armed, but nobody comes during a test
    employees = &Manager<EmployeeManager>();
    background = &Add<BackgroundManager>("BackgroundManager");
    transition = &Add<TransitionUI>("TransitionUI");
    GameObject& phoneObject = Create("UIPhone");
    dayCircle = &Add<DayCircleUI>("DayCircle", &phoneObject);
    Add<DailyTotalSummaryUI>("DailySummary", &phoneObject);
    phone = &phoneObject.AddComponent<UIPhone>();
    summary = &Add<DailyTotalSummary::DailyTotalSummaryManager>("DailyTotalSummaryManager");
    circle = &Add<TimeCircleManager>("TimeCircleManager");
    periods = &Add<PeriodWatch>("PeriodWatch");
    table = &floor->Furnish();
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
    DropObjects();
  }

  // Whether the layout may open: the diner asks for a table it has (or one it lacks).
  void SetLayoutOpenable(bool openable) {
    Zone::Data::ZoneData* diner = zones->GetZoneData(Zone::ShopZone::Diner);
    if (diner) diner->requireFurnitureDictionary[Furniture::BaseClass::FurnitureType::Table] = openable;
  }
  // A bare customer character standing in the café.
  CustomerBehavior& CustomerInside(const std::string& name) {
    GameObject& go = Create(name);
    auto& points = go.AddComponent<MovementPoint>();
    points.target = &Create("Target", &go);
    points.oldGrid = &Create("OldGrid", &go);
    go.AddComponent<AIMove>();
    go.AddComponent<CustomerImpression>();
    auto& c = go.AddComponent<CustomerBehavior>();
    customers->activeCustomer.emplace_back(&c);
    return c;
  }
  // A bare employee character at work in the café.
  CharacterWorkBehavior& EmployeeInside(const std::string& name) {
    auto& e = Add<CharacterWorkBehavior>(name);
    employees->activeEmployeesList.emplace_back(&e);
    return e;
  }
  // Units of egg on hand.
  int Eggs() { return inventory->GetAvailableIngredientAmount(AssetDatabase::Get<IngredientData>("Egg")); }

  Transcript Take() { return std::exchange(transcript, {}); }
  // Steps frames until pred holds; false when it did not within maxFrames.
  bool StepUntil(const std::function<bool()>& pred, int maxFrames = 100000) {
    for (int i = 0; i < maxFrames; ++i) {
      if (pred()) return true;
      Step();
    }
    return pred();
  }
  // Steps until the given phase begins.
  bool StepUntilPhase(TimeType phase, int maxFrames = 100000) {
    return StepUntil([&] { return circle->timeType == phase; }, maxFrames);
  }

  int StoredDay() { return test::StoredDay(folder() / "saves"); }
  RecSection& Section(Save::SaveName name) {
    for (RecSection& s : sections)
      if (s.name == name) return s;
    return sections.front();
  }

  Transcript transcript;
  Save::SaveSystem* saves = nullptr;
  std::vector<RecSection> sections;
  std::unique_ptr<CafeFloor> floor;
  Zone::Data::ZoneSystem* zones = nullptr;
  Grid::GridSystem* grid = nullptr;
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
};

}  // namespace zeve::test
