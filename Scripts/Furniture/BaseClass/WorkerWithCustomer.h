#pragma once
// A table's worker slot: the waiter holding it (none = free), whether the waiter is inside its
// work time, and the id of the customer group seated at the table (0 = none).
#include "Engine/Core/Object.h"
#include "Scripts/Character/Employee/CharacterWorkBehavior.h"

namespace Furniture::BaseClass {

struct WorkerWithCustomer {
  zeve::Ref<CharacterWorkBehavior> characterWork;
  bool working = false;
  int customerGroupID = 0;

  WorkerWithCustomer() = default;
  explicit WorkerWithCustomer(CharacterWorkBehavior* characterWorkBehavior);
  void ResetValue();
};

}  // namespace Furniture::BaseClass
