/*
 * Copies the growth fields of a live plot or stable into the record stored with a layout.
 */
#include "Scripts/Save/SaveStateFarm.h"

#include "Scripts/Furniture/SingleInteract/AnimalStableFurniture.h"
#include "Scripts/Furniture/SingleInteract/PlantPlotFurniture.h"

namespace Save {

// A plot has no animal state, so animalState keeps its default, Hungry.
SaveStateFarm::SaveStateFarm(const Furniture::SingleInteract::PlantPlotFurniture& plot)
    : currentDuration(plot.currentDuration),
      plantState(plot.plantState),
      isFinalGrown(plot.isFinalGrown),
      isGrown(plot.isGrown),
      productIndex(plot.productIndex),
      feedIngredient(plot.feedIngredient) {}

// plantState stays Water and both grown flags stay false, as nothing here sets them.
SaveStateFarm::SaveStateFarm(const Furniture::SingleInteract::AnimalStableFurniture& stable)
    : currentDuration(stable.currentDuration),
      animalState(stable.animalState),
      productIndex(stable.productIndex),
      feedIngredient(stable.feedIngredient) {}

}  // namespace Save
