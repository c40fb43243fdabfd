#pragma once
// A dish return: where waiters leave used dishes.
// Worked from the cell below it, which must therefore stay free of buildings.
#include "Scripts/Tessarets/FurnitureData/DishDeliverSO.h"
#include "Scripts/Furniture/BaseClass/SingleInteractFurniture.h"

namespace Furniture::SingleInteract {

class DishDeliverFurniture : public BaseClass::SingleInteractFurniture {
 public:
  void ChangeFurnitureBaseSo(FurnitureBaseSO* furnitureBaseSo) override {
    StoreAsset<Tessarets::FurnitureData::DishDeliverSO>(furnitureBaseSo, false);
  }
  void AddInteractGrid() override;
  bool CheckIsCanPlaceBuilding(const Grid::GridCellData& cell, std::string& debug, bool isCheckBuilding) override;
};

}  // namespace Furniture::SingleInteract
