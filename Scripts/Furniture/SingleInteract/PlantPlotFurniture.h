#pragma once
// A plant plot on the farm: its growth stage and the soil it shows.
#include "Scripts/Furniture/BaseClass/FarmInteractFurniture.h"
#include "Scripts/Tessarets/FurnitureData/PlantDataSO.h"
#include "Scripts/Furniture/SingleInteract/PlantState.h"

namespace Furniture::SingleInteract {

class PlantPlotFurniture : public BaseClass::FarmInteractFurniture {
 public:
  // Another kind's asset leaves the piece with none.
  void ChangeFurnitureBaseSo(FurnitureBaseSO* furnitureBaseSo) override {
    FarmInteractFurniture::ChangeFurnitureBaseSo(
        dynamic_cast<Tessarets::FurnitureData::PlantDataSO*>(furnitureBaseSo) ? furnitureBaseSo : nullptr);
  }
  PlantState plantState = PlantState::Water;

  // Dry soil while the plot waits for water, watered soil while it grows and is ripe.
  void SetTile() override;
  bool isFinalGrown = false;
  bool isGrown = false;
  bool isWaterBySeason = false;  // the last watering came from rain

  // Waters the plot as if an employee did: the growth starts.
  void SetWaterPlant();
  // Re-enters the plant manager's list for its state; the manager comes with the farm.
  void AddWork(bool /*isCreate*/) {}
  void SetupStateFromSave(const Save::SaveStateFarm& saveStateFarm) override;
};

}  // namespace Furniture::SingleInteract
