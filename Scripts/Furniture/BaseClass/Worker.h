#pragma once
// A worker slot of a piece: the employee holding it (none = free), whether the holder is inside
// its work time, and the order it handles (none, or one of the board's orders).
#include "Engine/Core/Object.h"
#include "Scripts/Character/Employee/CharacterWorkBehavior.h"
#include "Scripts/WorkInRestaurant/FoodOrder.h"

namespace Furniture::BaseClass {

struct Worker {
  zeve::Ref<CharacterWorkBehavior> characterWork;
  bool working = false;
  FoodOrderRef reserveFood;  // the very order of the board's lists

  Worker() = default;
  explicit Worker(CharacterWorkBehavior* characterWorkBehavior);
  void ResetValue();
  // Holding the slot, as a live employee.
  bool IsHeldBy(const CharacterWorkBehavior& characterWorkBehavior) const;
};

}  // namespace Furniture::BaseClass
