#pragma once
// A food pass: carries cooked dishes from the kitchen to the diner.
// Worked from the cell below it, which must therefore stay free of buildings.
#include "Scripts/Furniture/BaseClass/SingleInteractFurniture.h"

namespace Furniture::SingleInteract {

class FoodDeliverFurniture : public BaseClass::SingleInteractFurniture {
 public:
  void AddInteractGrid() override;
  bool CheckIsCanPlaceBuilding(const Grid::GridCellData& cell, std::string& debug, bool isCheckBuilding) override;
};

}  // namespace Furniture::SingleInteract
