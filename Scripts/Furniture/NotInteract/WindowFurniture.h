#pragma once
// A window.
#include "Scripts/Furniture/BaseClass/FurnitureBase.h"
#include "Scripts/Tessarets/FurnitureData/WindowSO.h"

namespace Furniture::NotInteract {

class WindowFurniture : public BaseClass::FurnitureBase {
 public:
  void ChangeFurnitureBaseSo(FurnitureBaseSO* furnitureBaseSo) override {
    StoreAsset<Tessarets::FurnitureData::WindowSO>(furnitureBaseSo, false);
  }
  // The footprint is the asset's.
  Size GetCurrentSize() const override {
    const auto* kind = dynamic_cast<const Tessarets::FurnitureData::WindowSO*>(GetFurnitureBaseSo());
    return kind ? kind->furnitureSize : furnitureSize;
  }
};

}  // namespace Furniture::NotInteract
