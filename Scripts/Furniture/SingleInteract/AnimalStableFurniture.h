#pragma once
// An animal stable on the farm: its animal's stage.
#include "Scripts/Furniture/BaseClass/FarmInteractFurniture.h"
#include "Scripts/Furniture/SingleInteract/PlantState.h"

namespace Furniture::SingleInteract {

class AnimalStableFurniture : public BaseClass::FarmInteractFurniture {
 public:
  AnimalState animalState = AnimalState::Hungry;

  // Re-enters the animal manager's list for its state; the manager comes with the farm.
  void AddWork() {}
  void SetupStateFromSave(const Save::SaveStateFarm& saveStateFarm) override;
};

}  // namespace Furniture::SingleInteract
