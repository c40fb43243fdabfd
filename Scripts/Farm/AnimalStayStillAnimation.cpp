/*
 * Drives one AnimalClip with the stable's sprite set and main sprite. The two public play calls
 * restart it with their clip, RefreshLook swaps the pictures without restarting, and Update
 * advances it.
 */
#include "Scripts/Farm/AnimalStayStillAnimation.h"

#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/Time.h"
#include "Scripts/Furniture/SingleInteract/AnimalStableFurniture.h"

ZEVE_REGISTER_COMPONENT(AnimalStayStillAnimation);

void AnimalStayStillAnimation::PlayUnharvestableAnimalAnimation() { Play(unharvestableAnimal); }
void AnimalStayStillAnimation::PlayHarvestableAnimalAnimation() { Play(harvestableAnimal); }

void AnimalStayStillAnimation::Play(const std::string& clip) {
  Furniture::SingleInteract::AnimalStableFurniture* stable = animalStableFurniture.get();
  // Without a stable the clip name is still stored, but there are no frames, so Step does nothing.
  clipPlayer.Play(stable ? stable->spriteSet : nullptr, clip, stable ? stable->MainSprite() : nullptr);
}

void AnimalStayStillAnimation::RefreshLook() {
  if (Furniture::SingleInteract::AnimalStableFurniture* stable = animalStableFurniture.get()) clipPlayer.Rebind(stable->spriteSet);
}

void AnimalStayStillAnimation::Update() { clipPlayer.Step(zeve::Time::deltaTime, nullptr); }
