#pragma once
// The growth state of a plant plot or an animal stable in a stored layout. Fields a kind does
// not set keep their defaults.
#include "Engine/Data/AssetRef.h"
#include "Engine/Save/ZsvAssets.h"
#include "Scripts/Furniture/SingleInteract/PlantState.h"
#include "Scripts/Tessarets/FoodData/IngredientData.h"

namespace Furniture::SingleInteract {
ZSV_ENUM(PlantState, 0, 2)
ZSV_ENUM(AnimalState, 0, 2)
class PlantPlotFurniture;
class AnimalStableFurniture;
}  // namespace Furniture::SingleInteract

namespace Save {

struct SaveStateFarm {
  float currentDuration = 0;
  Furniture::SingleInteract::PlantState plantState = Furniture::SingleInteract::PlantState::Water;
  bool isFinalGrown = false;
  bool isGrown = false;
  Furniture::SingleInteract::AnimalState animalState = Furniture::SingleInteract::AnimalState::Hungry;
  int productIndex = 0;
  zeve::AssetRef<IngredientData> feedIngredient;

  SaveStateFarm() = default;
  explicit SaveStateFarm(const Furniture::SingleInteract::PlantPlotFurniture& plot);
  explicit SaveStateFarm(const Furniture::SingleInteract::AnimalStableFurniture& stable);
};

ZSV_RECORD(SaveStateFarm, currentDuration, plantState, isFinalGrown, isGrown, animalState, productIndex, feedIngredient)

}  // namespace Save
