// The work board's assignment run: which job goes to which free employee.
#include <algorithm>
#include <climits>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Scripts/Building/Data/FurnitureDataManager.h"
#include "Scripts/Building/Grid/GridSystem.h"
#include "Scripts/Character/Employee/CharacterWorkBehavior.h"
#include "Scripts/Furniture/BaseClass/FarmInteractFurniture.h"
#include "Scripts/Furniture/MultiInteract/CookingCounterFurniture.h"
#include "Scripts/Furniture/MultiInteract/FridgeFurniture.h"
#include "Scripts/Furniture/SingleInteract/FoodDeliverFurniture.h"
#include "Scripts/Furniture/SingleInteract/TableFurniture.h"
#include "Scripts/Save/SaveSystem.h"
#include "Scripts/WorkInRestaurant/WorkManager.h"

using Furniture::BaseClass::InteractFurnitureBase;
using Furniture::MultiInteract::FridgeFurniture;

namespace {

const EmployeeStatus* StatusOf(const CharacterWorkBehavior& employee) { return employee.status.get(); }

// An employee without a status counts as having no farm priority.
FarmPriority PriorityOf(const CharacterWorkBehavior& employee) {
  const EmployeeStatus* status = StatusOf(employee);
  return status ? status->employeeData.farmPriority : FarmPriority::None;
}

bool IsAnimalPriority(FarmPriority p) { return p == FarmPriority::LandAnimal || p == FarmPriority::WaterAnimal; }
// A range test: it holds only while the plant kinds stay contiguous in the enum, from Grain to
// Flower.
bool IsPlantPriority(FarmPriority p) { return p >= FarmPriority::Grain && p <= FarmPriority::Flower; }

// The slot of a single-worker piece (or a table) is taken by someone or in use.
bool IsSlotBusy(const InteractFurnitureBase& furniture) { return furniture.IsSingleSlotBusy(); }

zeve::Vector3 PositionOf(const zeve::Behaviour& thing) { return thing.transform().position(); }

// Nodes on a fresh grid path; unreachable (INT_MAX) without a grid.
int PathNodes(zeve::Vector3 from, zeve::Vector3 to) {
  const Grid::GridSystem* grid = Grid::GridSystem::Instance;
  return grid ? grid->CheckDistance(from, to) : INT_MAX;
}

}  // namespace

// Asked again after each successful hand-out, because HandOut shortens the free list; true ends
// the run.
bool WorkManager::StopWhenNobodyFree() const {
  if (!freeEmployeeList.empty()) return false;
  Trace("_____freeEmployeeList.Count == 0_____");
  return true;
}

// Commits an employee to a piece of furniture. Callers first write the employee into the job
// entry, which closes that entry to later searches; this step takes the employee off the free
// list, so no later step in the same run can pick them again.
void WorkManager::HandOut(CharacterWorkBehavior& employee, InteractFurnitureBase& furniture, TaskType task,
                          const char* prefix) {
  employee.reserveWork = &furniture;
  employee.taskIndex = task;
  employee.canGetWork = false;
  // `employee` refers to the character and not to the list element, so it can still be read for
  // the trace after the erase.
  std::erase_if(freeEmployeeList, [&employee](const Employee& e) { return e.get() == &employee; });
  if (isShowDebug) Trace(std::string(prefix) + std::string(ToString(task)) + " : " + employee.gameObject().name());
}

// One run through the job kinds in fixed order: serving, collecting dishes, cooking, fetching
// ingredients, then farm work. Each kind hands out at most one job per run, so with three free
// waiters and two dishes to serve, one dish is assigned now and the other has to wait for another
// run.
void WorkManager::AddWorkToEmployee() {
  if (!isCanAddWorkToEmployee) return;
  // Employees whose characters are gone take no job.
  std::erase_if(freeEmployeeList, [](const Employee& e) { return !e; });
  Trace("__________AddWorkToEmployee");
  if (StopWhenNobodyFree()) return;
  if (TryServeFood() && StopWhenNobodyFree()) return;
  if (TryCollectDish() && StopWhenNobodyFree()) return;
  if (TryCookFood() && StopWhenNobodyFree()) return;
  if (TryPrepareIngredient() && StopWhenNobodyFree()) return;
  // Decided only now because the steps above may have shortened the free list, which this choice
  // reads.
  isRandomAnimal = DecideAnimalsFirst();
  // Going first does not shut out the plants: unless the animal step empties the free list, the
  // plant step below still runs. When the decision is false, animal jobs are left out of this run
  // altogether.
  if (isRandomAnimal && TryFarmStep(feedAnimalList, TaskType::FeedAnimal, "7__________", collectAnimalList,
                                    TaskType::CollectAnimal, "8__________"))
    return;
  if (TryFarmStep(waterPlantList, TaskType::WaterPlant, "5__________", collectPlantList, TaskType::CollectPlant,
                  "6__________"))
    return;
  Trace("_____Do not Get Work_____");
}

// --- restaurant jobs: only the first unassigned entry of each list is considered ---

bool WorkManager::TryServeFood() {
  auto order = std::find_if(foodAtDeliverList.begin(), foodAtDeliverList.end(),
                            [](const FoodOrderRef& o) { return o && !o->employee; });
  Data::FurnitureDataManager* registry = Data::FurnitureDataManager::Instance;
  if (order == foodAtDeliverList.end() || !registry) return false;
  Furniture::SingleInteract::FoodDeliverFurniture* pass = nullptr;
  for (const auto& ref : registry->foodDeliverList) {
    auto* candidate = ref.get();
    if (!candidate || IsSlotBusy(*candidate)) continue;
    // The order has to be at the front of the furniture's queue. If another dish is ahead of it,
    // this furniture does not qualify.
    if (candidate->foodAtDestination.empty() || candidate->foodAtDestination.front() != *order) continue;
    pass = candidate;
    break;
  }
  CharacterWorkBehavior* employee = nullptr;
  // Nothing is written to the order until both furniture and employee are found, so a failed
  // attempt leaves it open.
  if (!pass || !GetClosestEmployeeToTask(PositionOf(*pass), EmployeeJob::Waiter, employee)) return false;
  (*order)->SetEmployee(employee);
  HandOut(*employee, *pass, TaskType::ServeFood, "1__________");
  return true;
}

bool WorkManager::TryCollectDish() {
  // Here the busy check is part of the search, unlike in the other restaurant steps: an order
  // whose table is busy is passed over and a later one can be taken.
  auto order = std::find_if(readyCollectDishList.begin(), readyCollectDishList.end(), [](const FoodOrderRef& o) {
    const auto* table = o ? o->table.get() : nullptr;
    return table && !o->employee && !IsSlotBusy(*table);
  });
  if (order == readyCollectDishList.end()) return false;
  // The search accepted only orders with a live table, so the pointer is not null.
  Furniture::SingleInteract::TableFurniture* table = (*order)->table.get();
  CharacterWorkBehavior* employee = nullptr;
  if (!GetClosestEmployeeToTask(PositionOf(*table), EmployeeJob::Waiter, employee)) return false;
  (*order)->SetEmployee(employee);
  HandOut(*employee, *table, TaskType::CollectDish, "2__________");
  return true;
}

bool WorkManager::TryCookFood() {
  auto order = std::find_if(goToCookList.begin(), goToCookList.end(), [](const FoodOrderRef& o) { return o && !o->employee; });
  if (order == goToCookList.end()) return false;
  // The cooking order made from the same food order (same id) names the counter.
  Furniture::MultiInteract::CookingCounterFurniture* counter = nullptr;
  for (const CookingOrderRef& cooking : cookingCookingOrderList) {
    auto* candidate = cooking && cooking->foodOrder ? cooking->cookingCounterFurniture.get() : nullptr;
    // The loop does not stop at a match; if several cooking orders carry this id and have an idle
    // counter, the last one is used.
    if (candidate && cooking->foodOrder->id == (*order)->id && !IsSlotBusy(*candidate)) counter = candidate;
  }
  CharacterWorkBehavior* employee = nullptr;
  if (!counter || !GetClosestEmployeeToTask(PositionOf(*counter), EmployeeJob::Cook, employee)) return false;
  (*order)->SetEmployee(employee);
  HandOut(*employee, *counter, TaskType::CookFood, "3__________");
  return true;
}

// Gives null without a registry, without live fridges, or when GetFreeWorker finds nothing at each
// of them. Both lists are scratch members rebuilt on each call.
FridgeFurniture* WorkManager::PickFridge() {
  Data::FurnitureDataManager* registry = Data::FurnitureDataManager::Instance;
  if (!registry) return nullptr;
  tempFridgeList.clear();
  for (const auto& ref : registry->fridgeList)
    if (FridgeFurniture* fridge = ref.get()) tempFridgeList.push_back(fridge);
  // Cooks spread over the fridges: drawn one by one at random from those left.
  shuffleFridgeList.clear();
  if (tempFridgeList.size() >= 2) {
    while (!tempFridgeList.empty()) {
      // The drawn number is used directly as an index, so the range has to shrink with the list:
      // three fridges left means 0 to 2.
      const int index = zeve::Random::Range(0, static_cast<int>(tempFridgeList.size()));
      shuffleFridgeList.push_back(tempFridgeList[static_cast<size_t>(index)]);
      tempFridgeList.erase(tempFridgeList.begin() + index);
    }
  } else {
    // With one fridge or none there is nothing to shuffle. The other list was just cleared, so the
    // swap also leaves tempFridgeList empty, as the loop does.
    shuffleFridgeList.swap(tempFridgeList);
  }
  FridgeFurniture* chosen = nullptr;
  // Keeps the last match, which is a random one of the qualifying fridges because the order was
  // shuffled.
  for (FridgeFurniture* fridge : shuffleFridgeList)
    if (fridge->GetFreeWorker()) chosen = fridge;
  return chosen;
}

bool WorkManager::TryPrepareIngredient() {
  auto entry = std::find_if(collectIngredientList.begin(), collectIngredientList.end(),
                            [](const SendIngredientRef& s) { return s && !s->employee; });
  if (entry == collectIngredientList.end()) return false;
  // The fridge is fixed before the cook, so the random pick also decides which cook counts as
  // closest.
  FridgeFurniture* fridge = PickFridge();
  CharacterWorkBehavior* employee = nullptr;
  if (!fridge || !GetClosestEmployeeToTask(PositionOf(*fridge), EmployeeJob::Cook, employee)) return false;
  (*entry)->SetEmployee(employee);
  HandOut(*employee, *fridge, TaskType::PrepareIngredient, "4__________");
  return true;
}

// --- farm jobs ---

bool WorkManager::DecideAnimalsFirst() {
  // The rules apply in order: no animal jobs gives false; a free employee with an animal priority,
  // or no plant jobs, gives true; a plant priority gives false. With both a Grain and a LandAnimal
  // employee free, animals therefore go first. Priorities count here whatever the employee's job
  // is.
  if (feedAnimalList.empty() && collectAnimalList.empty()) return false;
  bool anyAnimal = false, anyPlant = false;
  for (const Employee& e : freeEmployeeList) {
    if (!e) continue;
    const FarmPriority p = PriorityOf(*e);
    anyAnimal = anyAnimal || IsAnimalPriority(p);
    anyPlant = anyPlant || IsPlantPriority(p);
  }
  if (anyAnimal || (waterPlantList.empty() && collectPlantList.empty())) return true;
  if (anyPlant) return false;
  // Reached only when both groups have listed jobs and no free employee has a priority for either,
  // so chance decides.
  return zeve::Random::Value() > 0.5f;
}

// Free-list order matters: the first employee with a priority set leads, and those without one are
// passed over.
FarmPriority WorkManager::GetLeadingFarmPriority() const {
  for (const Employee& e : freeEmployeeList)
    if (e && PriorityOf(*e) != FarmPriority::None) return PriorityOf(*e);
  return FarmPriority::None;
}

// TryFarmJob dereferences the furniture of a job that passed this test, so the null check has to
// stay part of it.
bool WorkManager::IsOpen(const FarmWork& work) const {
  const Furniture::BaseClass::FarmInteractFurniture* furniture = work.farmFurniture.get();
  return furniture && !work.employee && !furniture->IsWork() && !furniture->isClicked;
}

// Returns the first open job of the leading priority, or else the first open job of another kind.
// With Grain leading and open jobs Flower then Grain, the second is returned; with Flower alone,
// Flower is. The reference is empty when nothing is open.
FarmWorkRef WorkManager::GetFarmWorkFromTask(const FarmList& list) const {
  const FarmPriority leading = GetLeadingFarmPriority();
  FarmWorkRef firstOpen;
  for (const FarmWorkRef& w : list) {
    if (!w || !IsOpen(*w)) continue;
    if (leading == FarmPriority::None || w->farmPriority == leading) return w;
    if (!firstOpen) firstOpen = w;
  }
  return firstOpen;
}

// The leading priority selects the job, and the job's own priority then selects the farmer. The
// one who gets it may therefore be someone other than the employee whose priority led.
bool WorkManager::TryFarmJob(FarmList& list, TaskType task, const char* prefix) {
  FarmWorkRef job = GetFarmWorkFromTask(list);
  if (!job) return false;
  Furniture::BaseClass::FarmInteractFurniture* furniture = job->farmFurniture.get();
  CharacterWorkBehavior* employee = nullptr;
  if (!GetClosestEmployeeToTask(PositionOf(*furniture), job->farmPriority, employee)) return false;
  job->SetEmployee(employee);
  HandOut(*employee, *furniture, task, prefix);
  return true;
}

// The first kind (feed, water) is skipped in this run when only the second kind (collect,
// harvest) has an open job of the leading priority. True when the free list ran empty.
bool WorkManager::TryFarmStep(FarmList& firstList, TaskType firstTask, const char* firstPrefix, FarmList& secondList,
                              TaskType secondTask, const char* secondPrefix) {
  // Read afresh for each step, since an earlier hand-out may have taken the leading employee off
  // the free list.
  currentFarmPriority = GetLeadingFarmPriority();
  isSkipWork = false;
  if (currentFarmPriority != FarmPriority::None) {
    auto matches = [this](const FarmList& list) {
      return std::any_of(list.begin(), list.end(),
                         [this](const FarmWorkRef& w) { return w && IsOpen(*w) && w->farmPriority == currentFarmPriority; });
    };
    // With Grain leading, an open Flower plot to water and an open Grain plot to harvest give
    // false and true, so watering is skipped. If neither list matches, nothing is skipped and the
    // fallback in GetFarmWorkFromTask applies.
    isSkipWork = !matches(firstList) && matches(secondList);
  }
  // If somebody is still free after the first job, the second list is tried in the same run.
  if (!isSkipWork && TryFarmJob(firstList, firstTask, firstPrefix) && StopWhenNobodyFree()) return true;
  return TryFarmJob(secondList, secondTask, secondPrefix) && StopWhenNobodyFree();
}

// --- closest employee ---

CharacterWorkBehavior* WorkManager::Nearest(zeve::Vector3 position) const {
  // Reads prepareClosestEmployeeList, which the caller must have filled for the current job
  // beforehand.
  CharacterWorkBehavior* nearest = nullptr;
  int best = INT_MAX;  // an unreachable candidate never wins
  for (const Employee& e : prepareClosestEmployeeList) {
    CharacterWorkBehavior* candidate = e.get();
    if (!candidate) continue;
    const int nodes = PathNodes(PositionOf(*candidate), position);
    // The strict comparison settles ties by free-list order: of two candidates 5 nodes away, the
    // earlier one stays.
    if (nodes < best) {
      best = nodes;
      nearest = candidate;
    }
  }
  return nearest;
}

bool WorkManager::GetClosestEmployeeToTask(zeve::Vector3 position, EmployeeJob job, CharacterWorkBehavior*& employee) {
  employee = nullptr;
  prepareClosestEmployeeList.clear();
  for (const Employee& e : freeEmployeeList) {
    const EmployeeStatus* status = e ? StatusOf(*e) : nullptr;
    if (status && status->employeeJob == job) prepareClosestEmployeeList.push_back(e);
  }
  if (prepareClosestEmployeeList.empty()) {
    if (Save::SaveSystem::IsShowDebug) zeve::Log::Info("No available staff 01");
    return false;
  }
  // Can still be null when candidates exist but none can reach the position, so the result is
  // tested and not the list.
  employee = Nearest(position);
  return employee != nullptr;
}

// Tries farmers in three tiers: same priority as the job, no priority, then any farmer. For a
// WaterAnimal job, a reachable farmer without a priority is chosen over a LandAnimal farmer
// standing closer, because distance only decides within a tier.
bool WorkManager::GetClosestEmployeeToTask(zeve::Vector3 position, FarmPriority priority, CharacterWorkBehavior*& employee) {
  employee = nullptr;
  // Free farmers whose priority passes `keep`, in free-list order.
  auto gather = [this](auto keep) {
    // Each tier starts from an empty list; otherwise farmers of the previous tier would be
    // measured again with it.
    prepareClosestEmployeeList.clear();
    for (const Employee& e : freeEmployeeList) {
      const EmployeeStatus* status = e ? StatusOf(*e) : nullptr;
      if (status && status->employeeJob == EmployeeJob::Farmer && keep(status->employeeData.farmPriority))
        prepareClosestEmployeeList.push_back(e);
    }
    return !prepareClosestEmployeeList.empty();
  };
  // A tier whose farmers cannot get there gives way to the next one.
  if (gather([priority](FarmPriority p) { return p == priority; })) employee = Nearest(position);
  if (!employee && gather([](FarmPriority p) { return p == FarmPriority::None; })) employee = Nearest(position);
  // This tier also takes in the farmers of the earlier ones, but they were unreachable there, so
  // in effect it adds those with a different priority.
  if (!employee && gather([](FarmPriority) { return true; })) employee = Nearest(position);
  return employee != nullptr;
}
