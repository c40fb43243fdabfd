#pragma once
// An employee at work: its current job, what it carries and whether it is inside a timed
// interaction, as the behaviour graph reads them. The work steps come with the employees.
#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Scripts/WorkInRestaurant/TaskType.h"

class EmployeeStatus;
class MenuDataWrapper;

class CharacterWorkBehavior : public zeve::Behaviour {
 public:
  zeve::Ref<EmployeeStatus> status;
  const MenuDataWrapper* foodInHand = nullptr;  // the dish carried; none when the hands are empty
  TaskType taskIndex = TaskType::Free;
  bool isWorking = false;  // inside a timed interaction
  bool IsBareHand = true;  // result of the last CheckIsBareHand

  bool CheckIsBareHand() {
    IsBareHand = foodInHand == nullptr;
    return IsBareHand;
  }
};
