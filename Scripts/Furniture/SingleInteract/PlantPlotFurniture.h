#pragma once
// A plant plot on the farm: its growth stage and the soil it shows.
#include "Scripts/Furniture/BaseClass/FarmInteractFurniture.h"
#include "Scripts/Furniture/SingleInteract/PlantState.h"

namespace Furniture::SingleInteract {

class PlantPlotFurniture : public BaseClass::FarmInteractFurniture {
 public:
  PlantState plantState = PlantState::Water;

  // Dry soil while the plot waits for water, watered soil while it grows and is ripe.
  void SetTile() override;
};

}  // namespace Furniture::SingleInteract
