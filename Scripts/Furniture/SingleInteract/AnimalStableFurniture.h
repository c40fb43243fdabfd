#pragma once
// An animal stable on the farm: its animal's stage and the ground it shows. A wall-type stable
// stands only on the wall rows, a floor-type one only on the floor rows.
#include "Scripts/Furniture/BaseClass/FarmInteractFurniture.h"
#include "Scripts/Tessarets/FurnitureData/AnimalDataSO.h"
#include "Scripts/Furniture/SingleInteract/PlantState.h"

namespace Furniture::SingleInteract {

class AnimalStableFurniture : public BaseClass::FarmInteractFurniture {
 public:
  // Another kind's asset leaves the piece with none.
  void ChangeFurnitureBaseSo(FurnitureBaseSO* furnitureBaseSo) override {
    FarmInteractFurniture::ChangeFurnitureBaseSo(
        dynamic_cast<Tessarets::FurnitureData::AnimalDataSO*>(furnitureBaseSo) ? furnitureBaseSo : nullptr);
  }
  AnimalState animalState = AnimalState::Hungry;

  // Plain ground while the animal waits for food, fed ground while it grows its product.
  void SetTile() override;
  // Re-enters the animal manager's list for its state; the manager comes with the farm.
  void AddWork() {}
  void SetupStateFromSave(const Save::SaveStateFarm& saveStateFarm) override;
  bool CheckIsCanPlaceBuildingForSize(const Grid::GridCellData& cell, const Grid::GridCellData& current,
                                      std::string& debug, bool isCheckBuilding) override;
};

}  // namespace Furniture::SingleInteract
