#pragma once
// CharacterWorkBehavior: the work side of one employee character: the furniture of its current
// job, the kind of job, whether it may be handed one, what it carries and whether it is inside a
// timed interaction. The work board sets the job when it hands one out; the furniture clears
// reserveWork when the hand-over ends.
#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Scripts/Character/Employee/EmployeeStatus.h"
#include "Scripts/WorkInRestaurant/TaskType.h"

class MenuDataWrapper;
namespace Furniture::BaseClass {
class InteractFurnitureBase;
}

class CharacterWorkBehavior : public zeve::Behaviour {
 public:
  zeve::Ref<EmployeeStatus> status;  // set on the template: the character's record and job
  zeve::Ref<Furniture::BaseClass::InteractFurnitureBase> reserveWork;  // none while free
  const MenuDataWrapper* foodInHand = nullptr;  // the dish carried; none when the hands are empty
  TaskType taskIndex = TaskType::Free;
  bool canGetWork = false;    // in the board's free list
  bool isTakeABreak = false;  // sent on a break: takes no more jobs
  bool isWorking = false;     // inside a timed interaction
  bool IsBareHand = true;     // result of the last CheckIsBareHand

  bool IsDontHaveReserveWork() const;
  bool CheckIsBareHand() {
    IsBareHand = foodInHand == nullptr;
    return IsBareHand;
  }
};
