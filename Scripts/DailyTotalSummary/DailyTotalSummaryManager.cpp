/*
 * Drives the café's day cycle: ending a day advances the counter, updates quests and reviews,
 * saves, and goes straight on to starting the next one, while closing is a separate entry that
 * runs with or without a screen transition. The state kept here is the day number and a flag
 * raised while a closing transition runs; the rest is done by other managers, called in a fixed
 * order. A missing manager skips its own step, but a day cannot start without the
 * TimeCircleManager.
 */
#include "Scripts/DailyTotalSummary/DailyTotalSummaryManager.h"

#include <vector>

#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/TypeName.h"
#include "Scripts/Building/Data/FurnitureDataManager.h"
#include "Scripts/Building/System/BuildingSystem.h"
#include "Scripts/Character/Customer/CustomerManager.h"
#include "Scripts/Character/Employee/EmployeeManager.h"
#include "Scripts/DailyTotalSummary/TimeCircleManager.h"
#include "Scripts/Farm/AnimalManager.h"
#include "Scripts/Farm/PlantManager.h"
#include "Scripts/Impression/ImpressionRecordManager.h"
#include "Scripts/Inventory/InventoryManager.h"
#include "Scripts/Quest/QuestManager.h"
#include "Scripts/Save/LoadedNumber.h"
#include "Scripts/Save/PlayLimits.h"
#include "Scripts/Save/SaveSystem.h"
#include "Scripts/UI/Transition/TransitionUI.h"
#include "Scripts/Utilities/Helper/RequireInstance.h"
#include "Scripts/WorkInRestaurant/WorkManager.h"

namespace DailyTotalSummary {

ZEVE_REGISTER_COMPONENT(DailyTotalSummaryManager);

namespace {
void Banner(const char* text) {
  if (Save::SaveSystem::IsShowDebug) zeve::Log::Info(text);
}

// Sections the end of a day saves first, in this order.
const std::vector<Save::SaveName>& EndDaySections() {
  static const std::vector<Save::SaveName> sections{
      Save::SaveName::InventorySo, Save::SaveName::InventoryManager, Save::SaveName::ImpressionRecordManager,
      Save::SaveName::DailyTotalSummaryManager, Save::SaveName::QuestManager};
  return sections;
}

TimeCircleManager* TimeCircle(const char* step) {
  return RequireInstance<TimeCircleManager>("DailyTotalSummaryManager", step);
}
}  // namespace

// Built once from the type's name, so renaming the class or its namespace changes the key, and a
// day saved under the old one is not found.
const std::string& DailyTotalSummaryManager::CurrentDayKey() {
  static const std::string key = zeve::DottedTypeName<DailyTotalSummaryManager>() + " currentDay";
  return key;
}

void DailyTotalSummaryManager::EndDay() {
  Banner("================= EndDay =================");
  // Raised first, so the reviews and the save both see the new number: ending day 3 records and
  // stores 4. At the limit it stays put, yet the quest below still counts a day.
  if (currentDay < PlayLimits::kMaxDay) currentDay += 1;  // a café at the last day stays there
  if (QuestManager* quests = QuestManager::Instance) quests->CheckQuest(QuestType::OpenZeveDays, 1);
  ImpressionRecordManager* impressions = ImpressionRecordManager::Instance;
  if (impressions) impressions->RecordReviewEndDay(currentDay);
  if (Save::SaveSystem* save = RequireInstance<Save::SaveSystem>("DailyTotalSummaryManager", "saving the day")) {
    save->Save(EndDaySections(), true);
    save->SaveWithCloud();
  }
  if (impressions) impressions->RecordTodayImpression();
  if (InventoryManager* inventory = InventoryManager::Instance) inventory->SetDailySummary();
  if (TimeCircleManager* circle = TimeCircle("ending the day")) circle->endDayTimeAction.Invoke();
  StartNewDay();
}

void DailyTotalSummaryManager::StartNewDay() {
  // When EndDay made the call the counter has already moved, so a refusal here leaves the new day
  // number in place with nothing reset and the café not opened.
  if (BuildingSystem* building = BuildingSystem::Instance; building && !building->CheckCanClose()) return;
  // Looked up before anything is reset, so without it the day's lists stay as they were.
  TimeCircleManager* circle = TimeCircle("starting a day");
  if (!circle) return;
  Banner("================= StartNewDay =================");
  if (ImpressionRecordManager* impressions = ImpressionRecordManager::Instance) impressions->ResetTodayImpressionList();
  if (WorkManager* work = WorkManager::Instance) work->ClearFinishEatList();
  circle->SetStartPreparationDuration();
  circle->nextDayTimeAction.Invoke();
  KeepRoomForDay();
  if (CustomerManager* customers = CustomerManager::Instance) customers->OpenRestaurant(true);
}

void DailyTotalSummaryManager::KeepRoomForDay() {
  // The layout and the menu stand still while the café is open: the day's lists get their room
  // now, for a full café, so its busy hours take nothing from the heap.
  const int customers = CustomerManager::Instance ? CustomerManager::Instance->CustomersWanted() : 0;
  if (WorkManager* work = WorkManager::Instance) work->KeepRoomForCustomers(customers);
  if (ImpressionRecordManager* impressions = ImpressionRecordManager::Instance) impressions->KeepRoomForDay(customers);
  if (InventoryManager* inventory = InventoryManager::Instance) inventory->KeepRoomForDay();
  if (PlantManager* plants = PlantManager::Instance) plants->KeepRoomForDay();
  if (AnimalManager* animals = AnimalManager::Instance) animals->KeepRoomForDay();
}

// With a transition the closing happens in the callback, so callers cannot count on it being done
// on return; passing false runs the steps before returning.
void DailyTotalSummaryManager::CloseRestaurant(bool withTransition) {
  if (!withTransition) {
    CloseSteps();
    return;
  }
  TransitionUI* transition = TransitionUI::Instance;
  if (!transition) {
    zeve::Log::Error("DailyTotalSummaryManager: no TransitionUI in the interface scene; closing without a transition");
    CloseSteps();
    return;
  }
  isClosingRestaurant = true;
  zeve::Ref<DailyTotalSummaryManager> self(this);
  transition->StartTransition([self] {
    // The manager may be gone by the time the callback runs; the Ref then tests false and nothing
    // is touched.
    if (!self) return;
    self->CloseSteps();
    self->isClosingRestaurant = false;
  });
}

void DailyTotalSummaryManager::CloseSteps() {
  Banner("================= CloseRestaurant =================");
  if (InventoryManager* inventory = InventoryManager::Instance) inventory->RefundReserveIngredient();
  CustomerManager* customers = CustomerManager::Instance;
  if (customers) customers->ReturnCustomerToPool();
  if (WorkManager* work = WorkManager::Instance) {
    work->ResetWorkListExceptFarm();
    work->isCanAddWorkToEmployee = false;
  }
  if (Data::FurnitureDataManager* furniture = Data::FurnitureDataManager::Instance) furniture->RestInteractFurniture();
  if (EmployeeManager* employees = EmployeeManager::Instance) employees->ReturnEmployeeToPool();
  if (TimeCircleManager* circle = TimeCircle("closing the café")) circle->CloseRestaurant();
  // The customers were sent back early on, but the restaurant is switched to closed only after the
  // work, furniture, employees and clock have had their steps.
  if (customers) customers->OpenRestaurant(false);
}

// A new café starts at 0, so its first EndDay makes it 1.
void DailyTotalSummaryManager::NewGameInitData() { currentDay = 0; }

void DailyTotalSummaryManager::Save(bool /*isAutoSave*/) {
  if (Save::SaveSystem* save = Save::SaveSystem::Instance) save->SaveData(CurrentDayKey(), currentDay);
}

void DailyTotalSummaryManager::Load() {
  Save::SaveSystem* save = Save::SaveSystem::Instance;
  if (!save) return;
  save->LoadData(CurrentDayKey(), currentDay);
  // The loaded number is brought into 0 to kMaxDay, the ceiling EndDay also keeps, so a damaged
  // slot cannot push the counter past it.
  currentDay = Save::KeepInRange(CurrentDayKey(), currentDay, 0, PlayLimits::kMaxDay);
}

}  // namespace DailyTotalSummary
