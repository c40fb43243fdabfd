#pragma once
// A fridge: where employees take ingredients; two workers at once, from the row below.
#include "Scripts/Tessarets/FurnitureData/FridgeSO.h"
#include "Scripts/Furniture/BaseClass/MultiInteractFurniture.h"

namespace Furniture::MultiInteract {

class FridgeFurniture : public BaseClass::MultiInteractFurniture {
 public:
  void ChangeFurnitureBaseSo(FurnitureBaseSO* furnitureBaseSo) override {
    StoreAsset<Tessarets::FurnitureData::FridgeSO>(furnitureBaseSo, false);
  }
  FridgeFurniture() { SetSetWorkerArray(2); }
  // Fridges cost by how many stand: a sold one returns what the last one cost.
  int GetSellPrice() const override;
};

}  // namespace Furniture::MultiInteract
