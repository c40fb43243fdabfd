#pragma once
// A farm job: a plot to water or harvest, a stable to feed or collect from. Kept in the work
// board's store while the job is listed.
#include "Engine/Core/Object.h"
#include "Engine/Core/SlotMap.h"
#include "Scripts/Character/Employee/FarmPriority.h"

class CharacterWorkBehavior;
namespace Furniture::BaseClass {
class FarmInteractFurniture;
}

class FarmWork {
 public:
  zeve::Ref<Furniture::BaseClass::FarmInteractFurniture> farmFurniture;
  zeve::Ref<CharacterWorkBehavior> employee;
  FarmPriority farmPriority = FarmPriority::None;

  FarmWork() = default;
  FarmWork(Furniture::BaseClass::FarmInteractFurniture* furniture, FarmPriority priority);
  void SetEmployee(CharacterWorkBehavior* holder);
};

// The work board's store of farm jobs; none while there is no board.
zeve::SlotMap<FarmWork>* FarmWorkStore();
using FarmWorkRef = zeve::SlotRef<FarmWork, &FarmWorkStore>;
