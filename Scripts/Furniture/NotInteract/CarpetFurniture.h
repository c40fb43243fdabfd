#pragma once
// A carpet: lies under other pieces, so it claims its cells as a carpet, not as a building.
#include "Scripts/Furniture/BaseClass/FurnitureBase.h"
#include "Scripts/Tessarets/FurnitureData/CarpetFurnitureSO.h"

namespace Furniture::NotInteract {

class CarpetFurniture : public BaseClass::FurnitureBase {
 public:
  void ChangeFurnitureBaseSo(FurnitureBaseSO* furnitureBaseSo) override {
    StoreAsset<Tessarets::FurnitureData::CarpetFurnitureSO>(furnitureBaseSo, true);
  }
  // The footprint is the asset's.
  Size GetCurrentSize() const override {
    const auto* kind = dynamic_cast<const Tessarets::FurnitureData::CarpetFurnitureSO*>(GetFurnitureBaseSo());
    return kind ? kind->furnitureSize : furnitureSize;
  }
  void SetSortingOrderAndPosition(Grid::GridCellData& cellData) override;
  // Another carpet (when checking) or a kitchen cell refuses; buildings do not matter.
  bool CheckIsCanPlaceBuilding(const Grid::GridCellData& cell, std::string& debug, bool isCheckBuilding) override;
  // As the anchor test, and only floor cells.
  bool CheckIsCanPlaceBuildingForSize(const Grid::GridCellData& cell, const Grid::GridCellData& current,
                                      std::string& debug, bool isCheckBuilding) override;
};

}  // namespace Furniture::NotInteract
