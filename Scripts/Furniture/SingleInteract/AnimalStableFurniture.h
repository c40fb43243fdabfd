#pragma once
// An animal stable on the farm. A wall-type stable stands only on the wall rows, a floor-type one
// only on the floor rows.
#include "Scripts/Furniture/BaseClass/FarmInteractFurniture.h"

namespace Furniture::SingleInteract {

class AnimalStableFurniture : public BaseClass::FarmInteractFurniture {
 public:
  bool CheckIsCanPlaceBuildingForSize(const Grid::GridCellData& cell, const Grid::GridCellData& current,
                                      std::string& debug, bool isCheckBuilding) override;
};

}  // namespace Furniture::SingleInteract
