#pragma once
// A wall decoration.
#include "Engine/Core/Fields.h"
#include "Engine/Core/SceneRef.h"
#include "Engine/Physics2D/BoxCollider2D.h"
#include "Scripts/Furniture/BaseClass/FurnitureBase.h"
#include "Scripts/Tessarets/FurnitureData/WallDecorationSO.h"

namespace Furniture::NotInteract {

class WallDecorationFurniture : public BaseClass::FurnitureBase {
 public:
  zeve::SceneRef<zeve::BoxCollider2D> BlockGrid;  // the footprint's box
  ZEVE_FIELDS_WITH_BASE(FurnitureBase, BlockGrid)

  void ChangeFurnitureBaseSo(FurnitureBaseSO* furnitureBaseSo) override {
    StoreAsset<Tessarets::FurnitureData::WallDecorationSO>(furnitureBaseSo, false);
  }
  // The footprint is the asset's.
  Size GetCurrentSize() const override {
    const auto* kind = dynamic_cast<const Tessarets::FurnitureData::WallDecorationSO*>(GetFurnitureBaseSo());
    return kind ? kind->furnitureSize : furnitureSize;
  }
  // Picture and box over the middle of the footprint; other sizes stand on the anchor cell.
  void LayOutFootprint() override;
};

}  // namespace Furniture::NotInteract
