#pragma once
// A table's worker slot: the waiter holding it (none = free), whether the waiter is inside its
// work time, and the customer group seated at the table: its id (0 = none) and its handle.
#include "Engine/Core/Object.h"
#include "Scripts/Character/Customer/CustomerGroup.h"
#include "Scripts/Character/Employee/CharacterWorkBehavior.h"

namespace Furniture::BaseClass {

struct WorkerWithCustomer {
  zeve::Ref<CharacterWorkBehavior> characterWork;
  bool working = false;
  int customerGroupID = 0;
  CustomerGroupRef customerGroup;

  WorkerWithCustomer() = default;
  explicit WorkerWithCustomer(CharacterWorkBehavior* characterWorkBehavior);
  void ResetValue();
};

}  // namespace Furniture::BaseClass
