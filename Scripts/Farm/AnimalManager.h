#pragma once
// AnimalManager: every animal stable sits in the list of its state (hungry, growing its
// product, ready); every frame, in every phase of the day, each growing stable produces for the
// frame's scaled time. Its state travels with the layout, so the section saves nothing itself.
#include "Scripts/Farm/GrowthList.h"
#include "Scripts/Furniture/SingleInteract/AnimalStableFurniture.h"
#include "Scripts/Save/ISaveAndLoad.h"
#include "Scripts/Utilities/SingletonFolder/Singleton.h"

class AnimalManager : public Singleton<AnimalManager>, public Save::ISaveAndLoad {
 public:
  using Stable = Furniture::SingleInteract::AnimalStableFurniture;
  Farm::GrowthList<Stable> hungryAnimalList, growingAnimalList, readyAnimalList;

  void AddAnimalToHungryList(Stable* stable) { Farm::Append(hungryAnimalList, stable); }
  void AddAnimalToGrowingList(Stable* stable) { Farm::Append(growingAnimalList, stable); }
  void AddAnimalToReadyList(Stable* stable) { Farm::Append(readyAnimalList, stable); }
  void MoveHungryToGrowingAnimal(Stable* stable) { Farm::MoveTo(hungryAnimalList, growingAnimalList, stable); }
  void MoveReadyToHungryAnimal(Stable* stable) { Farm::MoveTo(readyAnimalList, hungryAnimalList, stable); }
  // The stable becomes collectable on its way.
  void MoveGrowingToReadyAnimal(Stable* stable);
  void RemoveFromAllList(const Stable* stable);

  void Update() override;
  void Tick(float deltaTime);

  // Before a day: room in every list for all the café's stables.
  void KeepRoomForDay();

  void NewGameInitData() override;
  void Save(bool /*isAutoSave*/) override {}
  void Load() override {}
};
