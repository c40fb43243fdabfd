#pragma once
// A lobby counter.
#include "Scripts/Tessarets/FurnitureData/LobbyCounterSO.h"
#include "Scripts/Furniture/BaseClass/FurnitureBase.h"

namespace Furniture::NotInteract {

class LobbyCounterFurniture : public BaseClass::FurnitureBase {
 public:
  void ChangeFurnitureBaseSo(FurnitureBaseSO* furnitureBaseSo) override {
    StoreAsset<Tessarets::FurnitureData::LobbyCounterSO>(furnitureBaseSo, true);
  }
  // The removal frame is three cells tall.
  void SetupDeleteSelect() override { SizeSelect(static_cast<float>(GetFurnitureSize().first), 3.f, 0.f, 1.f); }
};

}  // namespace Furniture::NotInteract
