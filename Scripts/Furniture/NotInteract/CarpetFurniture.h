#pragma once
// A carpet: lies under other pieces, so it claims its cells as a carpet, not as a building.
#include "Engine/Core/Fields.h"
#include "Engine/Core/SceneRef.h"
#include "Engine/Physics2D/BoxCollider2D.h"
#include "Scripts/Furniture/BaseClass/FurnitureBase.h"
#include "Scripts/Tessarets/FurnitureData/CarpetFurnitureSO.h"

namespace Furniture::NotInteract {

class CarpetFurniture : public BaseClass::FurnitureBase {
 public:
  zeve::SceneRef<zeve::BoxCollider2D> floorGrid;  // the footprint's box
  ZEVE_FIELDS_WITH_BASE(FurnitureBase, floorGrid)

  void ChangeFurnitureBaseSo(FurnitureBaseSO* furnitureBaseSo) override {
    StoreAsset<Tessarets::FurnitureData::CarpetFurnitureSO>(furnitureBaseSo, true);
  }
  // The footprint is the asset's.
  using FurnitureBase::GetCurrentSize;
  Size GetCurrentSize(const FurnitureBaseSO* furnitureBaseSo) const override {
    const auto* kind = dynamic_cast<const Tessarets::FurnitureData::CarpetFurnitureSO*>(furnitureBaseSo);
    return kind ? kind->furnitureSize : furnitureSize;
  }
  void SetSortingOrderAndPosition(Grid::GridCellData& cellData) override;
  // Picture and box over the middle of the footprint; a size without a layout keeps the template's.
  void LayOutFootprint() override;
  // Another carpet (when checking) or a kitchen cell refuses; buildings do not matter.
  bool CheckIsCanPlaceBuilding(const Grid::GridCellData& cell, std::string& debug, bool isCheckBuilding) override;
  // As the anchor test, and only floor cells.
  bool CheckIsCanPlaceBuildingForSize(const Grid::GridCellData& cell, const Grid::GridCellData& current,
                                      std::string& debug, bool isCheckBuilding) override;
};

}  // namespace Furniture::NotInteract
