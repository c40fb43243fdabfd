#pragma once
// One worker slot of a multi-worker piece: the employee holding it and whether it works now.
#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"

namespace Furniture::BaseClass {

struct Worker {
  zeve::Ref<zeve::Behaviour> characterWork;  // the employee holding the slot, or empty
  bool working = false;

  void ResetValue() {
    characterWork = nullptr;
    working = false;
  }
};

}  // namespace Furniture::BaseClass
