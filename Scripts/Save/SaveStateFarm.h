#pragma once
// The growth state of a plant plot or an animal stable in a stored layout. Fields a kind does
// not set keep their defaults. The units that write or read it include SaveStateFarmCodec.h too.
#include "Engine/Core/Log.h"
#include "Engine/Data/DataAssetRef.h"
#include "Engine/Save/ZsvRecordSpec.h"
#include "Scripts/Furniture/SingleInteract/PlantState.h"
#include "Scripts/Tessarets/FoodData/IngredientData.h"

namespace Furniture::SingleInteract {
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
  zeve::DataAssetRef<IngredientData> feedIngredient;

  SaveStateFarm() = default;
  explicit SaveStateFarm(const Furniture::SingleInteract::PlantPlotFurniture& plot);
  explicit SaveStateFarm(const Furniture::SingleInteract::AnimalStableFurniture& stable);
};

ZSV_RECORD(SaveStateFarm, currentDuration, plantState, isFinalGrown, isGrown, animalState, productIndex, feedIngredient)

}  // namespace Save
