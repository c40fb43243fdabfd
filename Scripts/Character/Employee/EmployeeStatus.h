#pragma once
// EmployeeStatus: who an employee character is: the record it plays, the job it works as now
// (the work board reads this one, not the record's), whether it is a part-timer, its walking
// speed and name tag, and its task budget: a salaried employee works taskAmount jobs and is then
// paid again for a new budget; a part-timer works the tasks it came with and goes home.
//
// employeeData is the character's copy of its team record; the budget is kept in both, so the
// saved team always holds what is left.
#include "Engine/Core/Component.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/SceneRef.h"
#include "Scripts/Character/Employee/EmployeeData.h"

class AIMove;
class CharacterWorkBehavior;
namespace zeve {
class TextRenderer;
}

class EmployeeStatus : public zeve::Behaviour {
 public:
  zeve::SceneRef<zeve::TextRenderer> titleName;  // the name tag's label
  zeve::SceneRef<zeve::GameObject> panelName;    // the name tag
  ZEVE_FIELDS(titleName, panelName)

  zeve::Ref<AIMove> aiMove;
  zeve::Ref<CharacterWorkBehavior> characterWorkBehavior;
  EmployeeData employeeData;
  EmployeeJob employeeJob = EmployeeJob::Waiter;
  bool isFreelance = false;
  float movementSpeed = 1;

  void Awake() override;
  // Takes the record: job, part-timer flag, walking speed (also the path follower's), name tag.
  void SetEmployee(const EmployeeData& record);
  void SetEmployeeJob(const EmployeeData& record) { employeeJob = record.employeeJob; }
  // The tag shows the name while the window setting asks for staff names and the name is not blank.
  void SetName();
  const EmployeeData& GetEmployeeData() const { return employeeData; }
  bool IsHaveTaskAmount() const { return employeeData.taskAmount > 0; }

  // One job done: the budget drops by one (a part-timer's change is announced).
  void UseTaskAmount();
  // After each job: nothing on a break. A used-up budget stops a part-timer, and a salaried
  // employee who cannot be paid; anyone else is paid when due and goes back into the free list.
  void RefillTaskAmount();
  // On entry: a salaried employee with no budget and no job is paid when money allows.
  void RefillTaskAmountByEnterRestaurant();
  // Money came in: the same payment as on entry, and the employee goes back into the free list
  // only when it has no job and a budget to work with (so an unpaid one resumes, and nobody
  // working is listed as free).
  void RefillTaskAmountByGetMoney();

 private:
  // The team's record of this character (the saved one), or none.
  EmployeeData* TeamRecord() const;
  void SetTaskAmount(int amount);
  // Salaried, budget used up, no job, salary affordable.
  bool IsDueAndPayable() const;
  // Takes the salary through the economy and grants a new budget; false when it could not pay.
  bool Pay();
  void AddToFreeList();
};
