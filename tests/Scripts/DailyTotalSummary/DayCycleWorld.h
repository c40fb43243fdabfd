#pragma once
// A world with the day cycle's managers, their neighbours stood in by recorders that write
// each call they receive into one transcript (per-frame calls are left out).
#include <utility>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Application.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Save/ZSV.h"
#include "Scripts/Background/BackgroundManager.h"
#include "Scripts/Building/Data/FurnitureDataManager.h"
#include "Scripts/Building/System/BuildingSystem.h"
#include "Scripts/Character/Customer/CustomerManager.h"
#include "Scripts/Character/Employee/EmployeeManager.h"
#include "Scripts/DailyTotalSummary/DailyTotalSummaryManager.h"
#include "Scripts/DailyTotalSummary/TimeCircleManager.h"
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
#include "tests/Scripts/DailyTotalSummary/IsolatedSaves.h"
#include "support/TestWorld.h"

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

struct RecMenu : MenuManager {
  void SetAllMenu() override { Note("MenuManager.SetAllMenu"); }
};
struct RecInventory : InventoryManager {
  void RefundReserveIngredient() override { Note("InventoryManager.RefundReserveIngredient"); }
  void SetDailySummary() override {
    Note("InventoryManager.SetDailySummary");
    InventoryManager::SetDailySummary();
  }
};
struct RecQuest : QuestManager {
  void CheckQuest(QuestType type, int amount) override {
    Note("QuestManager.CheckQuest(" + std::to_string(static_cast<int>(type)) + ", " + std::to_string(amount) + ")");
  }
};
struct RecImpression : ImpressionRecordManager {
  void RecordReviewEndDay(int day) override { Note("ImpressionRecordManager.RecordReviewEndDay(" + std::to_string(day) + ")"); }
  void RecordTodayImpression() override { Note("ImpressionRecordManager.RecordTodayImpression"); }
  void ResetTodayImpressionList() override { Note("ImpressionRecordManager.ResetTodayImpressionList"); }
};
struct RecBuilding : BuildingSystem {
  bool pass = true;
  bool CheckCanClose() override {
    Note(std::string("BuildingSystem.CheckCanClose -> ") + (pass ? "pass" : "fail"));
    return pass;
  }
};
struct RecFurniture : Data::FurnitureDataManager {
  void RestInteractFurniture() override { Note("FurnitureDataManager.RestInteractFurniture"); }
};
struct RecCustomer : CustomerManager {
  void SetTimerToSpawnCustomer() override { Note("CustomerManager.SetTimerToSpawnCustomer"); }
  void OpenRestaurant(bool isOpen) override {
    Note(std::string("CustomerManager.OpenRestaurant(") + (isOpen ? "true" : "false") + ")");
    CustomerManager::OpenRestaurant(isOpen);
  }
  void ReturnCustomerToPool() override { Note("CustomerManager.ReturnCustomerToPool"); }
};
struct RecEmployee : EmployeeManager {
  void StartTimerSpawnEmployee() override { Note("EmployeeManager.StartTimerSpawnEmployee"); }
  void ReturnEmployeeToPool() override { Note("EmployeeManager.ReturnEmployeeToPool"); }
};
struct RecWork : WorkManager {
  void ResetWorkListExceptFarm() override { Note("WorkManager.ResetWorkListExceptFarm"); }
};
// Records each change of the time of day, with the time left when it happened.
struct RecBackground : BackgroundManager {
  std::vector<std::pair<TimePeriod, float>> changes;
  void PlayChangeBackground(TimePeriod p) override {
    if (p != currentTimePeriod) {
      changes.emplace_back(p, TimeCircleManager::Instance ? TimeCircleManager::Instance->timer : -1.f);
      Note(std::string("BackgroundManager.PlayChangeBackground(") + Name(p) + ")");
    }
    BackgroundManager::PlayChangeBackground(p);
  }
  void RandomSeason() override {
    Note("BackgroundManager.RandomSeason");
    BackgroundManager::RandomSeason();
  }
};
struct RecDayCircle : DayCircleUI {
  int handUpdates = 0;
  void HalfCircleTimer(float t, float d) override {
    handUpdates++;
    DayCircleUI::HalfCircleTimer(t, d);
  }
  void ResetHandClock() override {
    Note("DayCircleUI.ResetHandClock");
    DayCircleUI::ResetHandClock();
  }
};
struct RecSummaryPage : DailyTotalSummaryUI {
  void ShowSummary() override { Note("DailyTotalSummaryUI.ShowSummary"); }
};
// A saved section that notes each save; it forwards to a real section when given one.
struct RecSection : Save::ISaveAndLoad {
  RecSection(Save::SaveName n, Save::ISaveAndLoad* real = nullptr) : name(n), forward(real) {}
  void NewGameInitData() override {
    if (forward) forward->NewGameInitData();
  }
  void Save(bool isAutoSave) override {
    Note("SaveSystem: " + std::string(Save::ToString(name)) + (isAutoSave ? ".Save(auto)" : ".Save(full)"));
    if (forward) forward->Save(isAutoSave);
  }
  void Load() override {
    if (forward) forward->Load();
  }
  Save::SaveName name;
  Save::ISaveAndLoad* forward;
};

class DayCycleWorld {
 public:
  explicit DayCycleWorld(float step = 0.1f) : step_(step) {
    g_transcript = &transcript;
    Build();
  }
  // A fresh run of the game over the same save folder; the save system loads the current slot
  // on the first frame, which has run when this returns.
  void Restart() {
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
    building = &Add<RecBuilding>("BuildingSystem");
    Add<RecMenu>("MenuManager");
    Add<RecInventory>("InventoryManager");
    Add<RecQuest>("QuestManager");
    Add<RecImpression>("ImpressionRecordManager");
    Add<RecFurniture>("FurnitureDataManager");
    customers = &Add<RecCustomer>("CustomerManager");
    Add<RecEmployee>("EmployeeManager");
    work = &Add<RecWork>("WorkManager");
    background = &Add<RecBackground>("BackgroundManager");
    transition = &Add<TransitionUI>("TransitionUI");
    GameObject& phoneObject = world->Create("UIPhone");
    dayCircle = &world->Create("DayCircle", &phoneObject).AddComponent<RecDayCircle>();
    world->Create("DailySummary", &phoneObject).AddComponent<RecSummaryPage>();
    phoneObject.AddComponent<UIPhone>();
    summary = &Add<DailyTotalSummary::DailyTotalSummaryManager>("DailyTotalSummaryManager");
    circle = &Add<TimeCircleManager>("TimeCircleManager");
    using Save::SaveName;
    sections.reserve(6);
    for (SaveName n : {SaveName::DailyTotalSummaryManager, SaveName::ImpressionRecordManager, SaveName::InventoryManager,
                       SaveName::InventorySo, SaveName::LocationManger, SaveName::QuestManager}) {
      sections.emplace_back(n, n == SaveName::DailyTotalSummaryManager ? summary : nullptr);
      saves->saveDic.emplace_back(n, Save::SaveSectionRef(&sections.back()));
    }
    circle->endDayTimeAction.Add([] { Note("TimeCircleManager.endDayTimeAction"); });
    circle->nextDayTimeAction.Add([] { Note("TimeCircleManager.nextDayTimeAction"); });
  }
  ~DayCycleWorld() {
    g_transcript = nullptr;
    world.reset();
  }
  DayCycleWorld(const DayCycleWorld&) = delete;
  DayCycleWorld& operator=(const DayCycleWorld&) = delete;

  template <class T>
  T& Add(const std::string& name) {
    return world->Create(name).AddComponent<T>();
  }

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

  IsolatedSaves saveFolder;  // before the world: its objects may write there while they die
  float step_;
  std::unique_ptr<TestWorld> world;
  Transcript transcript;
  Save::SaveSystem* saves = nullptr;
  std::vector<RecSection> sections;
  RecBuilding* building = nullptr;
  RecCustomer* customers = nullptr;
  RecWork* work = nullptr;
  RecBackground* background = nullptr;
  RecDayCircle* dayCircle = nullptr;
  TransitionUI* transition = nullptr;
  DailyTotalSummary::DailyTotalSummaryManager* summary = nullptr;
  TimeCircleManager* circle = nullptr;
};

}  // namespace zeve::test
