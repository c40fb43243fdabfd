/*
 * Brings the day's employees into the café, takes them out again and keeps the characters there in
 * step with the team's records. Characters wait inactive in a pool; a timer draws one record at a
 * time, and Enter dresses a pooled character for it, places it at a door and lists it both here
 * and on the work board. Leaving undoes those steps and puts the character back in the pool.
 * Hiring builds a random candidate, then stores the hire in the team and, during opening time,
 * sends it straight through Enter. The methods that take an id copy a changed team record onto the
 * character playing it, so the record has to be changed first.
 */
#include "Scripts/Character/Employee/EmployeeManager.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "Engine/Graphs/GraphOwner.h"
#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/EngineState.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/SceneManager.h"
#include "Scripts/AI/AIMove.h"
#include "Scripts/AI/MovementPoint.h"
#include "Scripts/Animation/CharacterAnimation.h"
#include "Scripts/Building/Data/FurnitureDataManager.h"
#include "Scripts/Building/Grid/GridCellData.h"
#include "Scripts/Building/Grid/GridSystem.h"
#include "Scripts/Character/Employee/CharacterWorkBehavior.h"
#include "Scripts/Character/Employee/EmployeeStatus.h"
#include "Scripts/DailyTotalSummary/TimeCircleManager.h"
#include "Scripts/Furniture/NotInteract/DoorFurniture.h"
#include "Scripts/Character/NameTagLayout.h"
#include "Scripts/Inventory/InventoryManager.h"
#include "Scripts/WorkInRestaurant/WorkManager.h"

ZEVE_REGISTER_COMPONENT(EmployeeManager);

using Tessarets::EmployeeData::BodyPart;
using Tessarets::EmployeeData::EmployeeAppearanceSO;
using Tessarets::EmployeeData::NewEmployEmployeeData;

namespace {

// Without a time manager the café counts as closed: new people are stored in the team but do not
// walk in.
bool IsRealClose() { return !TimeCircleManager::Instance || TimeCircleManager::Instance->isRealClose; }

// Null when there is no inventory; the callers then work with a limit of 0 or answer no.
const InventorySO* Inventory() {
  InventoryManager* economy = InventoryManager::Instance;
  return economy ? economy->inventorySO.get() : nullptr;
}

// Returns a pointer into the list itself, so writes reach the stored record, and the pointer must
// not be kept across an insertion or removal. The first match wins.
template <class List>
EmployeeData* FindRecord(List& list, int id) {
  for (EmployeeData& record : list)
    if (record.employeeID == id) return &record;
  return nullptr;
}

}  // namespace

void EmployeeManager::Start() {
  // The board's hand-out loop runs as a graph on the board's object.
  if (WorkManager* board = WorkManager::Instance)
    if (auto* owner = board->gameObject().GetComponent<zeve::Graphs::GraphOwner>())
      owner->blackboard().SetObject("workManager", board);
  // Reset before the pool is filled, as the spawn loop uses it for both object names and sorting
  // orders.
  employeeNameID = 0;
  SpawnEmployeePool(spawnAmount);
  AddNewEmployEmployee();
}

// Makes the holder object on first use and remembers it in slot, so later calls with the same slot
// get the same parent.
zeve::GameObject& EmployeeManager::PoolParent(zeve::Ref<zeve::GameObject>& slot, const char* name) {
  if (zeve::GameObject* go = slot.get()) return *go;
  zeve::GameObject& made = gameObject().scene()->CreateGameObject(name, &gameObject());
  slot = &made;
  return made;
}

// Adds inactive characters to the pool. It runs at start with the full amount and again from Enter
// with 1 when the pool has run dry; the running number goes on from the last one, so names and
// sorting orders do not repeat.
void EmployeeManager::SpawnEmployeePool(int amount) {
  const nlohmann::json* templ = zeve::SceneManager::Template(employeeTemplate);
  if (!templ) {
    if (amount > 0) zeve::Log::Error("[EmployeeManager]No employee template " + employeeTemplate);
    return;
  }
  zeve::GameObject& pool = PoolParent(employeePoolTransform, "EmployeePool");
  for (int i = 0; i < amount; ++i) {
    zeve::GameObject* go = zeve::SceneManager::Instantiate(*templ, &pool);
    if (!go) return;
    go->SetName(go->name() + std::to_string(employeeNameID));
    auto* employee = go->GetComponent<CharacterWorkBehavior>();
    // Further copies would come from the same template and lack the component too, so the loop
    // ends here instead of trying again.
    if (!employee) {
      zeve::Log::Error("[EmployeeManager]The employee template has no CharacterWorkBehavior");
      zeve::Object::Destroy(go);
      return;
    }
    if (CharacterAnimation* animation = employee->characterAnimation.get()) animation->SetSortingOrderIndex(employeeNameID);
    // Stays inactive until Enter has given it a record, a place and a target.
    go->SetActive(false);
    employeePooling.emplace_back(employee);
    ++employeeNameID;
  }
}

float EmployeeManager::DrawEntryTime() const { return zeve::Random::Range(randomTimeToSpawn.x, randomTimeToSpawn.y); }

// Sets up the day's arrivals from a copy of the team, so drawing people out of it leaves the saved
// lists alone. Part-timers with no jobs left stay out: four active hires and two part-timers with
// 3 and 0 jobs left make five arrivals.
void EmployeeManager::StartTimerSpawnEmployee() {
  activeEmployeeDataList.clear();
  if (EmployeeTeamSO* t = team()) {
    activeEmployeeDataList = t->activeEmployeeList;
    for (const EmployeeData& record : t->freelanceEmployeeList)
      if (record.taskAmount > 0) activeEmployeeDataList.push_back(record);
  }
  activeEmployee = static_cast<int>(activeEmployeeDataList.size());
  // Every record of the day may walk in, and money comes in while they work.
  refillList_.reserve(activeEmployeeDataList.size());
  activeEmployeesList.reserve(activeEmployeeDataList.size());
  timer = DrawEntryTime();
  isTiming = true;
}

// Each time the wait runs out, one arrival is tried and a new wait is drawn. The timer stops
// itself once the count or the list is used up.
void EmployeeManager::Update() {
  if (!isTiming) return;
  if (timer > 0) {
    timer -= zeve::Time::deltaTime;
    return;
  }
  if (activeEmployee <= 0 || activeEmployeeDataList.empty()) {
    isTiming = false;
    return;
  }
  ApplyEmployeeToRestaurant();
  --activeEmployee;
  timer = DrawEntryTime();
}

void EmployeeManager::LateUpdate() { NameTagLayout::Arrange(); }

void EmployeeManager::ApplyEmployeeToRestaurant() {
  if (activeEmployeeDataList.empty()) return;
  // The upper bound has to be exclusive, since the result is used directly as an index.
  randomEmployeeIndex = zeve::Random::Range(0, static_cast<int>(activeEmployeeDataList.size()));
  // A copy, so the record stays valid whatever happens to the list while the character enters.
  const EmployeeData record = activeEmployeeDataList[static_cast<size_t>(randomEmployeeIndex)];
  // Taken off the day's list only after a successful entry; with no door to come in by, the record
  // stays.
  if (Enter(record)) activeEmployeeDataList.erase(activeEmployeeDataList.begin() + randomEmployeeIndex);
}

CharacterWorkBehavior* EmployeeManager::ApplyEmployeeToRestaurant(const EmployeeData& record) { return Enter(record); }

// Turns a record into a character in the café, or returns null when there is no door or no
// character to use. The order matters: the record is applied first, since the job read from the
// status picks the zone, and the character is activated after its place, budget and graph are
// ready.
CharacterWorkBehavior* EmployeeManager::Enter(const EmployeeData& record) {
  Data::FurnitureDataManager* furniture = Data::FurnitureDataManager::Instance;
  Furniture::NotInteract::DoorFurniture* door = furniture ? furniture->GetRandomDoor() : nullptr;
  if (!door) {
    zeve::Log::Warning("[EmployeeManager]" + record.employeeName + " has no door to come in by");
    return nullptr;
  }
  doorFurniture = door;
  door->OpenDoor();
  // The pool is a starting stock and not a limit: when it is empty one more character is made. It
  // can still be empty afterwards if the template is missing or unusable, hence the second check.
  if (employeePooling.empty()) SpawnEmployeePool(1);
  if (employeePooling.empty()) return nullptr;
  CharacterWorkBehavior* employee = employeePooling.front().get();
  employeePooling.erase(employeePooling.begin());
  if (!employee) return nullptr;
  zeve::GameObject& go = employee->gameObject();
  // Its own record in the team, so the budget it works down is the saved one.
  const EmployeeData* own = nullptr;
  if (EmployeeTeamSO* t = team())
    own = record.employeeID < 0 ? FindRecord(t->freelanceEmployeeList, record.employeeID) : GetEmployeeInList(record.employeeID);
  employee->SetEmployee(own ? *own : record);

  const zeve::Vector3 doorPosition = door->transform().position();
  go.SetParent(employeePoolTransform ? employeePoolTransform->parent() : nullptr);
  go.transform().SetPosition({doorPosition.x, doorPosition.y, 0});
  MovementPoint* points = employee->movementPoint.get();
  zeve::GameObject* target = points ? points->target.Get(*points) : nullptr;
  zeve::GameObject* oldGrid = points ? points->oldGrid.Get(*points) : nullptr;
  // Both markers get parents of their own, so they keep their place in the world while the
  // character walks. ReturnToParent is called on them when the character goes back to the pool.
  if (target) target->SetParent(&PoolParent(targetEmployeePoolTransform, "EmployeeTargets"));
  if (oldGrid) oldGrid->SetParent(&PoolParent(oldGirdEmployeePoolTransform, "EmployeeOldGrids"));

  Grid::GridSystem* grid = Grid::GridSystem::Instance;
  Grid::GridCellData* doorCell = nullptr;
  if (grid && grid->GetGridCellData(doorPosition.xy(), doorCell) && doorCell) {
    const EmployeeJob job = employee->status ? employee->status->employeeJob : record.employeeJob;
    // Picks a cell in the zone for the job, with the door's cell as the starting point. If there
    // is none, the target and targetGridPosition keep their earlier values.
    if (Grid::GridCellData* cell = grid->RandomPositionInZone(job, doorCell)) {
      if (target) target->transform().SetPosition({cell->centerPosition.x, cell->centerPosition.y, 0});
      employee->targetGridPosition = cell->gridPosition;
    }
  }
  if (EmployeeStatus* status = employee->status.get()) status->RefillTaskAmountByEnterRestaurant();
  // The graph receives its objects before the character becomes active.
  employee->BindGraph();
  go.SetActive(true);
  if (AIMove* move = employee->aiMove.get()) move->SetTarget(target);
  if (CharacterAnimation* animation = employee->characterAnimation.get()) animation->SetCharacterSortingName();
  // The character is listed twice: the board's list is for handing out work, the manager's for
  // lookups, refills and clearing the café. Returning to the pool takes it off both.
  if (WorkManager* board = WorkManager::Instance) board->employeeList.emplace_back(employee);
  activeEmployeesList.emplace_back(employee);
  return employee;
}

// Clears the whole café. Arrivals are stopped first so that nobody new walks in, then each
// character leaves without using a door.
void EmployeeManager::ReturnEmployeeToPool() {
  isTiming = false;
  activeEmployee = 0;
  // A copy, as a refill may change the list; kept between calls for its room (every bill refills).
  struct Scratch {
    std::vector<zeve::Ref<CharacterWorkBehavior>> inCafe;  // nothing kept between calls: no reset
  };
  std::vector<zeve::Ref<CharacterWorkBehavior>>& inCafe = zeve::EngineState::Of<Scratch>().inCafe;
  inCafe.assign(activeEmployeesList.begin(), activeEmployeesList.end());
  for (const auto& ref : inCafe)
    if (CharacterWorkBehavior* employee = ref.get()) employee->ReturnToPool(false);
  activeEmployeesList.clear();
}

// The last step of leaving for one character: hide it, take back its markers, park it under the
// pool and strike it from both lists.
void EmployeeManager::ReturnEmployeeToPool(CharacterWorkBehavior& employee) {
  zeve::GameObject& go = employee.gameObject();
  go.SetActive(false);
  if (MovementPoint* points = employee.movementPoint.get()) points->ReturnToParent();
  go.SetParent(&PoolParent(employeePoolTransform, "EmployeePool"));
  // A character pooled twice could be handed out for two records at once, so it is added only if
  // it is not there yet.
  if (std::find(employeePooling.begin(), employeePooling.end(), zeve::Ref<CharacterWorkBehavior>(&employee)) ==
      employeePooling.end())
    employeePooling.emplace_back(&employee);
  if (WorkManager* board = WorkManager::Instance) board->RemoveEmployeeFromList(&employee);
  // References whose character no longer exists are dropped in the same pass.
  std::erase_if(activeEmployeesList, [&employee](const auto& ref) { return ref.get() == &employee || !ref; });
}

// Shifts each walking target by the added columns, so it stays on the same spot of the floor: a
// target at x 4 moves to x 6 after two columns are added. The grid must already have its new size,
// because the shifted cell is looked up in it.
void EmployeeManager::MoveAllPosition(int columns) {
  // The characters in the café are the ones standing on the widened grid.
  Grid::GridSystem* grid = Grid::GridSystem::Instance;
  for (const auto& ref : activeEmployeesList) {
    CharacterWorkBehavior* employee = ref.get();
    if (!employee) continue;
    employee->targetGridPosition.x += columns;
    Grid::GridCellData* cell = nullptr;
    // Without such a cell the target object stays put, though the stored grid position has already
    // moved.
    if (!grid || !grid->GetGridCellData(employee->targetGridPosition, cell) || !cell) continue;
    if (MovementPoint* points = employee->movementPoint.get())
      if (zeve::GameObject* target = points->target.Get(*points))
        target->transform().SetPosition({cell->centerPosition.x, cell->centerPosition.y, 0});
  }
}

void EmployeeManager::SetActiveEmployeeNameTag() {
  for (const auto& ref : activeEmployeesList)
    if (CharacterWorkBehavior* employee = ref.get())
      if (EmployeeStatus* status = employee->status.get()) status->SetName();
}

void EmployeeManager::SetActiveEmployeeNameTag(int id) {
  if (CharacterWorkBehavior* employee = FindInCafe(id))
    if (EmployeeStatus* status = employee->status.get()) status->SetName();
}

void EmployeeManager::SetAllEmployeeToRefillTask() {
  // A copy, as a refill may change the list; its room is kept for the next bill (a call made
  // from inside a refill takes a fresh one).
  std::vector<zeve::Ref<CharacterWorkBehavior>> inCafe = std::exchange(refillList_, {});
  inCafe.assign(activeEmployeesList.begin(), activeEmployeesList.end());
  for (const auto& ref : inCafe)
    if (CharacterWorkBehavior* employee = ref.get())
      if (EmployeeStatus* status = employee->status.get()) status->RefillTaskAmountByGetMoney();
  // Drops the references but keeps the allocated room, which then goes back to the member for the
  // next call.
  inCafe.clear();
  refillList_ = std::move(inCafe);
}

// ---------------------------------------------------------------- hiring

void EmployeeManager::AddNewEmployEmployee() {
  const EmployeeAppearanceSO* looks = employeeAppearanceSo.get();
  NewEmployEmployeeData* candidate = newEmployEmployeeData.get();
  if (!looks || !candidate) {
    zeve::Log::Error("[EmployeeManager]A new candidate needs employeeAppearanceSo and newEmployEmployeeData");
    return;
  }
  EmployeeData data;
  // A provisional id: EmployPeople replaces it when the candidate is actually hired.
  data.employeeID = team() ? team()->GetEmployeeAmountNoFreeLance() : 0;
  data.taskAmount = EmployeeData::kMaxTaskAmount;
  data.employeeJob = EmployeeJob::Waiter;
  data.farmPriority = FarmPriority::None;
  // The draw order is part of the look a seed gives: cloth, face and hat, then body and hair.
  data.clothIndex = looks->GetRandomBodyPartIndex(BodyPart::Cloth);
  data.faceIndex = looks->GetRandomBodyPartIndex(BodyPart::Face);
  data.hatIndex = looks->GetRandomBodyPartIndex(BodyPart::Hat);
  data.bodyIndex = looks->GetRandomBodyPartIndex(BodyPart::Body);
  data.hairIndex = looks->GetRandomBodyPartIndex(BodyPart::Hair);
  data.hairColorIndex = looks->GetRandomHairColorIndex();
  // The cloth, hat and eye colours are drawn for a particular part, so that part's index must be
  // settled before its colour.
  data.clothColorIndex = looks->GetRandomClothColorIndex(data.clothIndex, BodyPart::Cloth);
  // No hat means colour 0, and no colour is drawn for it.
  data.hatColorIndex = data.hatIndex == 0 ? 0 : looks->GetRandomClothColorIndex(data.hatIndex, BodyPart::Hat);
  data.eyeColorIndex = looks->GetRandomClothColorIndex(data.faceIndex, BodyPart::Face);
  data.employeeName = candidate->GetRandomName();
  newEmployee = data;
  candidate->SetNewEmployEmployee(data);
}

void EmployeeManager::ResetEmployEmployeeName() {
  NewEmployEmployeeData* candidate = newEmployEmployeeData.get();
  if (!candidate) {
    zeve::Log::Error("[EmployeeManager]Renaming the candidate needs newEmployEmployeeData");
    return;
  }
  // Only the name is drawn again; look, job and id stay.
  candidate->SetNewEmployeeName(candidate->GetRandomName());
}

namespace {

// One above the largest id any hired record uses: a count of records can meet an id left by
// someone who was let go.
int NextHireId(const EmployeeTeamSO& team) {
  // Starting at -1 gives the first hire of an empty team id 0. With ids 0 and 2 in use the result
  // is 3, where the count of 2 would hit an existing id. Part-timers are not looked at, as their
  // ids are negative.
  int largest = -1;
  for (const auto* list : {&team.activeEmployeeList, &team.inventoryEmployeeList})
    for (const EmployeeData& record : *list) largest = std::max(largest, record.employeeID);
  return largest + 1;
}

}  // namespace

// Brings the waiting candidate's provisional id in line with the present team size.
void EmployeeManager::ResetEmployEmployee() {
  if (NewEmployEmployeeData* candidate = newEmployEmployeeData.get())
    candidate->employEmployee.employeeID = team() ? team()->GetEmployeeAmountNoFreeLance() : 0;
}

// The price depends on how many people are already employed, part-timers not counted, and the last
// entry holds for all later hires. With prices 100, 200 and 300 and five employed, the index is
// min(5, 2) = 2, so the price is 300. Without a price list the result is 0.
int EmployeeManager::GetCurrentEmployPrice() const {
  const EmployeePayment* payment = employeePayment.get();
  if (!payment || payment->employmentPriceList.empty()) return 0;
  const size_t index = static_cast<size_t>(team() ? team()->GetEmployeeAmountNoFreeLance() : 0);
  return payment->employmentPriceList[std::min(index, payment->employmentPriceList.size() - 1)];
}

// Stores the candidate as a team member and returns the record as stored, with its final id. No
// money is taken here. Without a team the candidate's data comes back but is stored nowhere.
EmployeeData EmployeeManager::EmployPeople() {
  EmployeeData hire;
  if (const NewEmployEmployeeData* candidate = newEmployEmployeeData.get()) candidate->employEmployee.GetData(hire);
  EmployeeTeamSO* t = team();
  if (!t) return hire;
  hire.employeeID = NextHireId(*t);
  const InventorySO* inventory = Inventory();
  const int limit = inventory ? inventory->limitActiveEmployee : 0;
  // While there is room the hire joins the active team, otherwise the inventory list. A missing
  // inventory means a limit of 0, so the hire goes to the inventory list.
  if (static_cast<int>(t->activeEmployeeList.size()) < limit) {
    t->activeEmployeeList.push_back(hire);
    // The record must already be in the team at this point, because Enter looks it up there by id.
    // When closed, the hire comes in with the next day's arrivals.
    if (!IsRealClose()) Enter(hire);
  } else {
    t->inventoryEmployeeList.push_back(hire);
  }
  return hire;
}

bool EmployeeManager::IsCanEmployFreelance() const {
  const InventorySO* inventory = Inventory();
  if (!inventory || !team()) return false;
  const auto& list = team()->freelanceEmployeeList;
  // Part-timers who have used up their jobs do not take a place: with a limit of 2 and budgets of
  // 4, 0 and 0, one is working and another may be taken on.
  const auto working = std::count_if(list.begin(), list.end(), [](const EmployeeData& r) { return r.taskAmount > 0; });
  return working < inventory->limitFreelanceEmployee;
}

void EmployeeManager::AddFreelanceToList(const EmployeeData& record) {
  EmployeeTeamSO* t = team();
  if (!t) return;
  EmployeeData partTimer = record;
  // The id in the given record is ignored; the team assigns the part-timer's own, and the change
  // is made on a copy.
  partTimer.employeeID = t->GetNextIdForFreelance();
  t->freelanceEmployeeList.push_back(partTimer);
  if (!IsRealClose()) Enter(partTimer);
}

bool EmployeeManager::IsFreelanceEmployee(int employeeID) const {
  return team() && FindRecord(team()->freelanceEmployeeList, employeeID) != nullptr;
}

// ---------------------------------------------------------------- by id

bool EmployeeManager::CheckHaveEmployeeInActiveTeam(int id) const {
  return team() && FindRecord(team()->activeEmployeeList, id) != nullptr;
}

// The result points at the saved record, so changes made through it change the team; null when the
// id is not in the active list.
EmployeeData* EmployeeManager::GetEmployeeInActiveList(int id) const {
  return team() ? FindRecord(team()->activeEmployeeList, id) : nullptr;
}

EmployeeData* EmployeeManager::GetEmployeeInInventoryList(int id) const {
  return team() ? FindRecord(team()->inventoryEmployeeList, id) : nullptr;
}

// Covers hired staff only, active ones first; a part-timer's id needs the freelance list.
EmployeeData* EmployeeManager::GetEmployeeInList(int id) const {
  EmployeeData* found = GetEmployeeInActiveList(id);
  return found ? found : GetEmployeeInInventoryList(id);
}

// Finds just those who have walked in and not yet left. For anyone else it gives null, so the
// break and entered questions answer no and the setters do nothing.
CharacterWorkBehavior* EmployeeManager::FindInCafe(int id) const {
  for (const auto& ref : activeEmployeesList)
    if (CharacterWorkBehavior* employee = ref.get())
      if (employee->status && employee->status->employeeData.employeeID == id) return employee;
  return nullptr;
}

bool EmployeeManager::GetIsEmployeeTakeABreak(int id) const {
  const CharacterWorkBehavior* employee = FindInCafe(id);
  return employee && employee->isTakeABreak;
}

bool EmployeeManager::GetIsEmployeeEntered(int id) const {
  const CharacterWorkBehavior* employee = FindInCafe(id);
  return employee && employee->isEntered;
}

// Only marks the character; it is not removed from the café or from the lists here.
void EmployeeManager::SetEmployeeToTakeABreak(int id) {
  if (CharacterWorkBehavior* employee = FindInCafe(id)) employee->SetTakeABreak();
}

namespace {
// The team record with that id, part-timers included.
const EmployeeData* AnyRecord(const EmployeeManager& manager, const EmployeeTeamSO* team, int id) {
  if (const EmployeeData* record = manager.GetEmployeeInList(id)) return record;
  if (!team) return nullptr;
  for (const EmployeeData& e : team->freelanceEmployeeList)
    if (e.employeeID == id) return &e;
  return nullptr;
}
}  // namespace

void EmployeeManager::SetEmployeeJobInRestaurant(int id) {
  CharacterWorkBehavior* employee = FindInCafe(id);
  const EmployeeData* record = AnyRecord(*this, team(), id);
  if (employee && employee->status && record) {
    // The status is given the new job first, then the record it carries is updated to match, so
    // both agree.
    employee->status->SetEmployeeJob(*record);
    employee->status->employeeData.employeeJob = record->employeeJob;
  }
}

void EmployeeManager::SetEmployeeFarmPriorityInRestaurant(int id) {
  CharacterWorkBehavior* employee = FindInCafe(id);
  const EmployeeData* record = AnyRecord(*this, team(), id);
  if (employee && employee->status && record) employee->status->employeeData.farmPriority = record->farmPriority;
}

// Re-dresses someone in the café after an outfit change. The look is copied first because
// SetEmployee without arguments dresses from the character's own record, whose name and job stay
// as they are. Part-timers are not found by this lookup, so they keep their look.
void EmployeeManager::SetEmployeeToSetEmployee(int id) {
  CharacterWorkBehavior* employee = FindInCafe(id);
  const EmployeeData* record = GetEmployeeInList(id);
  if (!employee || !employee->status || !record) return;
  employee->status->employeeData.SetAppearance(*record);
  employee->SetEmployee();
}

// The salary goes by the employee's position in the team and not by the id itself. An unknown id
// or a position without a price gives 0.
int EmployeeManager::GetSalaryPriceById(int id) const {
  const EmployeePayment* payment = employeePayment.get();
  const int index = team() ? team()->GetIndexFromEmployeeID(id) : -1;
  if (!payment || index < 0 || index >= static_cast<int>(payment->salaryPriceList.size())) return 0;
  return payment->salaryPriceList[static_cast<size_t>(index)];
}

// Only active team members can be paid. Having exactly the salary is enough: 500 in money covers a
// salary of 500. This only checks; nothing is spent.
bool EmployeeManager::CheckCanRefillTaskAmount(int id) const {
  if (!CheckHaveEmployeeInActiveTeam(id)) return false;
  const InventorySO* inventory = Inventory();
  return inventory && inventory->money >= GetSalaryPriceById(id);
}
