#pragma once
// A cooking counter: cooks the dishes of its cooking station.
#include "Engine/Data/AssetRef.h"
#include "Scripts/Furniture/BaseClass/SingleInteractFurniture.h"
#include "Scripts/Tessarets/Station/CookingStationDataSO.h"

namespace Furniture::MultiInteract {

class CookingCounterFurniture : public BaseClass::SingleInteractFurniture {
 public:
  zeve::AssetRef<CookingStationDataSO> cookingStationData;  // the station it belongs to
  int cookingOrderIndex = 0;  // id of the cooking order bound to it; 0: free (ids start at 1)

  // Binds the work board's new cooking order; a counter that already has one keeps it.
  void SetFreeCookingOrderIndexList(int id) {
    if (cookingOrderIndex == 0) cookingOrderIndex = id;
  }

  // Shows the station's look for a level: look index 0 is the first look.
  void UpgradeFurniture(int index) override { colorIndex = index; }
  void AddInteractGrid() override { AddCounterInteractGrid(); }
  // The café closed: the board dropped its orders, so the counter is free again.
  void ResetInteractFurniture() override {
    SingleInteractFurniture::ResetInteractFurniture();
    cookingOrderIndex = 0;
  }
  // The counter belongs to its kind's station.
  void ChangeFurnitureBaseSo(FurnitureBaseSO* furnitureBaseSo) override;
  // What the copy now being sold cost: the station's price at the number still standing.
  int GetSellPrice() const override;
};

}  // namespace Furniture::MultiInteract
