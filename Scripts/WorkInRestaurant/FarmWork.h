#pragma once
// A farm job: a plot to water or harvest, a stable to feed or collect from.
#include <memory>

#include "Engine/Core/Object.h"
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

  FarmWork(Furniture::BaseClass::FarmInteractFurniture* furniture, FarmPriority priority);
  void SetEmployee(CharacterWorkBehavior* holder);
};

using FarmWorkPtr = std::shared_ptr<FarmWork>;
