/*
 * Moves stables between the hungry, growing and ready lists. Each frame Update passes the scaled
 * time to Tick, which hands the growing and ready lists to the shared growth code with a callback
 * that makes a stable collectable. MoveGrowingToReadyAnimal makes that same change on request.
 */
#include "Scripts/Farm/AnimalManager.h"

#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/Time.h"
#include "Scripts/Building/Data/FurnitureDataManager.h"

ZEVE_REGISTER_COMPONENT(AnimalManager);

void AnimalManager::MoveGrowingToReadyAnimal(Stable* stable) {
  if (!stable) return;
  stable->SetCanCollectAnimalProduct();
  Farm::MoveTo(growingAnimalList, readyAnimalList, stable);
}

void AnimalManager::RemoveFromAllList(const Stable* stable) {
  // The search ends at the first list that gives the stable up, so a stable must sit in one list
  // at a time.
  if (!Farm::RemoveFirst(hungryAnimalList, stable) && !Farm::RemoveFirst(growingAnimalList, stable))
    Farm::RemoveFirst(readyAnimalList, stable);
}

void AnimalManager::Update() { Tick(zeve::Time::deltaTime); }

void AnimalManager::Tick(float deltaTime) {
  Farm::TickGrowing(growingAnimalList, readyAnimalList, deltaTime, Furniture::SingleInteract::AnimalState::Growing,
                    [](Stable& stable) { stable.SetCanCollectAnimalProduct(); });
}

void AnimalManager::KeepRoomForDay() {
  if (const Data::FurnitureDataManager* registry = Data::FurnitureDataManager::Instance)
    Farm::KeepRoom(registry->animalStableList.size(), {&hungryAnimalList, &growingAnimalList, &readyAnimalList});
}

void AnimalManager::NewGameInitData() {
  hungryAnimalList.clear();
  growingAnimalList.clear();
  readyAnimalList.clear();
}
