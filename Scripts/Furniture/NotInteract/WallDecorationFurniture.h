#pragma once
// A wall decoration.
#include "Scripts/Furniture/BaseClass/FurnitureBase.h"
#include "Scripts/Tessarets/FurnitureData/WallDecorationSO.h"

namespace Furniture::NotInteract {

class WallDecorationFurniture : public BaseClass::FurnitureBase {
 public:
  void ChangeFurnitureBaseSo(FurnitureBaseSO* furnitureBaseSo) override {
    StoreAsset<Tessarets::FurnitureData::WallDecorationSO>(furnitureBaseSo, false);
  }
  // The footprint is the asset's.
  Size GetCurrentSize() const override {
    const auto* kind = dynamic_cast<const Tessarets::FurnitureData::WallDecorationSO*>(GetFurnitureBaseSo());
    return kind ? kind->furnitureSize : furnitureSize;
  }
};

}  // namespace Furniture::NotInteract
