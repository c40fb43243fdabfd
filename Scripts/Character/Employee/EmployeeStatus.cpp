/*
 * Keeps an employee's task budget in its own copy and in the team's record, and turns money into a
 * new budget. SetEmployee fills the copy, UseTaskAmount counts it down and the refill methods
 * raise it again through Pay; the later changes go through SetTaskAmount, so copy and record move
 * together. After a job or when money comes in, an employee able to work is also offered to
 * WorkManager's free list, while the refill on entry only pays.
 */
#include "Scripts/Character/Employee/EmployeeStatus.h"

#include <algorithm>
#include <cctype>

#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Render/TextRenderer.h"
#include "Scripts/AI/AIMove.h"
#include "Scripts/Character/Employee/CharacterWorkBehavior.h"
#include "Scripts/Character/Employee/EmployeeManager.h"
#include "Scripts/Character/Employee/EmployeePayment.h"
#include "Scripts/Character/Employee/EmployeeStatusData.h"
#include "Scripts/Character/Employee/EmployeeTeamSO.h"
#include "Scripts/Devices/WindowController.h"
#include "Scripts/Furniture/BaseClass/InteractFurnitureBase.h"
#include "Scripts/Inventory/InventoryManager.h"
#include "Scripts/WorkInRestaurant/WorkManager.h"

ZEVE_REGISTER_COMPONENT(EmployeeStatus);

void EmployeeStatus::Awake() {
  if (!aiMove) aiMove = gameObject().GetComponent<AIMove>();
  if (!characterWorkBehavior) characterWorkBehavior = gameObject().GetComponent<CharacterWorkBehavior>();
}

void EmployeeStatus::SetEmployee(const EmployeeData& record) {
  employeeData = record;
  employeeJob = record.employeeJob;
  EmployeeManager* manager = EmployeeManager::Instance;
  isFreelance = manager && manager->IsFreelanceEmployee(record.employeeID);
  movementSpeed = EmployeeStatusData::Get(&EmployeeStatusData::movementSpeed);
  if (AIMove* move = aiMove.get()) move->speed = movementSpeed;
  SetName();
}

void EmployeeStatus::SetName() {
  const std::string& name = employeeData.employeeName;
  // An empty name counts as blank too, since all_of is true over no characters; unsigned char
  // keeps isspace defined for the bytes of UTF-8 names.
  const bool blank = std::all_of(name.begin(), name.end(), [](unsigned char c) { return std::isspace(c) != 0; });
  const bool show = WindowController::Instance && WindowController::Instance->isShowStaffName && !blank;
  if (zeve::TextRenderer* label = titleName.Get(*this)) label->text = show ? name : "";
  if (zeve::GameObject* tag = panelName.Get(*this)) tag->SetActive(show);
}

EmployeeData* EmployeeStatus::TeamRecord() const {
  EmployeeManager* manager = EmployeeManager::Instance;
  EmployeeTeamSO* team = manager ? manager->employeeTeam.get() : nullptr;
  if (!team) return nullptr;
  const int id = employeeData.employeeID;
  // The sign of the id picks the lists: -1 is matched only among the part-timers, 3 only in the
  // working or stored team. The result points into a vector, so use it at once: adding or removing
  // records can invalidate it.
  for (auto* list : {&team->activeEmployeeList, &team->inventoryEmployeeList, &team->freelanceEmployeeList})
    for (EmployeeData& record : *list)
      if (record.employeeID == id && (id < 0) == (list == &team->freelanceEmployeeList)) return &record;
  return nullptr;
}

void EmployeeStatus::SetTaskAmount(int amount) {
  employeeData.taskAmount = amount;
  if (EmployeeData* record = TeamRecord()) record->taskAmount = amount;
}

void EmployeeStatus::UseTaskAmount() {
  // At 0 nothing is counted or announced, so a used-up budget stays at 0.
  if (employeeData.taskAmount == 0) return;
  // Stored first, so listeners of the part-timer event find the team record already lowered.
  SetTaskAmount(employeeData.taskAmount - 1);
  if (isFreelance)
    if (EmployeeManager* manager = EmployeeManager::Instance) manager->updatePartTimerTaskAmount.Invoke();
}

bool EmployeeStatus::Pay() {
  EmployeeManager* manager = EmployeeManager::Instance;
  InventoryManager* economy = InventoryManager::Instance;
  if (!manager || !economy || !manager->CheckCanRefillTaskAmount(employeeData.employeeID)) return false;
  const int salary = manager->GetSalaryPriceById(employeeData.employeeID);
  // A place with salary 0 skips the economy; otherwise the money is taken before the budget is
  // granted, so a refusal leaves the budget as it was.
  if (salary > 0 && !economy->UseMoney(salary)) return false;
  const EmployeePayment* payment = manager->employeePayment.get();
  SetTaskAmount(payment ? payment->refillTaskAmount : EmployeeData::kMaxTaskAmount);
  return true;
}

bool EmployeeStatus::IsDueAndPayable() const {
  const CharacterWorkBehavior* work = characterWorkBehavior.get();
  EmployeeManager* manager = EmployeeManager::Instance;
  return !isFreelance && employeeData.taskAmount <= 0 && (!work || work->taskIndex == TaskType::Free) && manager &&
         manager->CheckCanRefillTaskAmount(employeeData.employeeID);
}

void EmployeeStatus::AddToFreeList() {
  if (WorkManager* board = WorkManager::Instance) board->AddFreeEmployee(characterWorkBehavior.get());
}

void EmployeeStatus::RefillTaskAmount() {
  CharacterWorkBehavior* work = characterWorkBehavior.get();
  if (work && work->isTakeABreak) return;
  // Pay is called without IsDueAndPayable, so taskIndex does not hold up payment here. With 1 or
  // more tasks left no money moves.
  if (employeeData.taskAmount <= 0) {
    if (isFreelance) return;
    if (!Pay()) return;
  }
  AddToFreeList();
}

void EmployeeStatus::RefillTaskAmountByEnterRestaurant() {
  if (IsDueAndPayable()) Pay();
}

void EmployeeStatus::RefillTaskAmountByGetMoney() {
  if (IsDueAndPayable()) Pay();
  const CharacterWorkBehavior* work = characterWorkBehavior.get();
  // Tested after the payment attempt, so a budget bought just above already counts.
  if (!work || !work->isEntered || work->taskIndex != TaskType::Free || work->reserveWork || !IsHaveTaskAmount()) return;
  AddToFreeList();
}
