#pragma once
// The worker slot of a piece: the employee assigned to it, whether someone works there now and,
// at a table, the seated group.
#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"

namespace Furniture::BaseClass {

struct WorkerWithCustomer {
  zeve::Ref<zeve::Behaviour> characterWork;  // the employee assigned, or empty
  bool working = false;
  int customerGroupID = 0;  // 0: no group

  void ResetValue() {
    characterWork = nullptr;
    working = false;
    customerGroupID = 0;
  }
};

}  // namespace Furniture::BaseClass
