#pragma once
// CharacterWorkBehavior: the work side of one employee character: the furniture of its current
// job, the kind of job, and whether it may be handed one. The work board sets these when it
// hands out a job; the furniture clears reserveWork when the hand-over ends.
#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Scripts/Character/Employee/EmployeeStatus.h"
#include "Scripts/WorkInRestaurant/TaskType.h"

namespace Furniture::BaseClass {
class InteractFurnitureBase;
}

class CharacterWorkBehavior : public zeve::Behaviour {
 public:
  zeve::Ref<EmployeeStatus> status;  // set on the template: the character's record and job
  zeve::Ref<Furniture::BaseClass::InteractFurnitureBase> reserveWork;  // none while free
  TaskType taskIndex = TaskType::Free;
  bool canGetWork = false;    // in the board's free list
  bool isTakeABreak = false;  // sent on a break: takes no more jobs

  bool IsDontHaveReserveWork() const;
};
