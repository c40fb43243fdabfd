#pragma once
// An animal that stands still in its stable (a shellfish on its bed): one clip while it grows
// or waits for food, another while its product waits.
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/Object.h"
#include "Scripts/Farm/AnimalClip.h"

namespace Furniture::SingleInteract {
class AnimalStableFurniture;
}

class AnimalStayStillAnimation : public zeve::Behaviour {
 public:
  zeve::Ref<Furniture::SingleInteract::AnimalStableFurniture> animalStableFurniture;
  std::string unharvestableAnimal = "UnHarvestable";
  std::string harvestableAnimal = "Harvestable";
  ZEVE_FIELDS(unharvestableAnimal, harvestableAnimal)

  void PlayUnharvestableAnimalAnimation();
  void PlayHarvestableAnimalAnimation();
  // The stable's look changed (a product drawn): the clip goes on with the new pictures.
  void RefreshLook();
  const std::string& PlayingClip() const { return clipPlayer.category(); }
  void Update() override;

 private:
  void Play(const std::string& clip);
  Farm::AnimalClip clipPlayer;
};
