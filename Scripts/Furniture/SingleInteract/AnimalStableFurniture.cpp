#include "Scripts/Furniture/SingleInteract/AnimalStableFurniture.h"

#include "Engine/Core/ComponentFactory.h"
#include "Scripts/Save/SaveStateFarm.h"

namespace Furniture::SingleInteract {
ZEVE_REGISTER_COMPONENT(AnimalStableFurniture);

void AnimalStableFurniture::SetupStateFromSave(const Save::SaveStateFarm& s) {
  FarmInteractFurniture::SetupStateFromSave(s);
  animalState = s.animalState;
}

}  // namespace Furniture::SingleInteract
