#pragma once
// A food pass: carries cooked dishes from the kitchen to the diner. A pass on a kitchen cell
// keeps the diner-side passes its food goes to. Worked from the cell below it, which must
// therefore stay free of buildings.
#include <vector>

#include "Engine/Core/Object.h"
#include "Scripts/Tessarets/FurnitureData/FoodDeliverSO.h"
#include "Scripts/Furniture/BaseClass/SingleInteractFurniture.h"
#include "Scripts/WorkInRestaurant/FoodOrder.h"

namespace Furniture::SingleInteract {

class FoodDeliverFurniture : public BaseClass::SingleInteractFurniture {
 public:
  void ChangeFurnitureBaseSo(FurnitureBaseSO* furnitureBaseSo) override {
    StoreAsset<Tessarets::FurnitureData::FoodDeliverSO>(furnitureBaseSo, false);
  }
  std::vector<zeve::Ref<FoodDeliverFurniture>> foodDeliverList;  // diner-side passes (kitchen side only)
  std::vector<FoodOrderPtr> foodAtDestination;                    // dishes waiting at a diner-side pass, oldest first

  // Binds the cells, then links itself to the kitchen-side passes.
  bool SetupGrid(bool isSetFurnitureBaseSoData) override;
  // Unlinks itself from the kitchen-side passes, then the base removal.
  void RemoveFurniture(bool isRefund) override;
  void AddInteractGrid() override;
  // The café closed: the dishes waiting here were dropped with the board's orders.
  void ResetInteractFurniture() override {
    SingleInteractFurniture::ResetInteractFurniture();
    foodAtDestination.clear();
  }
  // In the kitchen passes cost by how many stand there (the first is free); in the diner the price.
  int GetSellPrice() const override;
  bool CheckIsCanPlaceBuilding(const Grid::GridCellData& cell, std::string& debug, bool isCheckBuilding) override;
};

}  // namespace Furniture::SingleInteract
