#pragma once
// A window.
#include "Engine/Core/Fields.h"
#include "Engine/Core/SceneRef.h"
#include "Engine/Physics2D/BoxCollider2D.h"
#include "Scripts/Furniture/BaseClass/FurnitureBase.h"
#include "Scripts/Tessarets/FurnitureData/WindowSO.h"

namespace Furniture::NotInteract {

class WindowFurniture : public BaseClass::FurnitureBase {
 public:
  zeve::SceneRef<zeve::BoxCollider2D> BlockGrid;  // the footprint's box
  ZEVE_FIELDS_WITH_BASE(FurnitureBase, BlockGrid)

  void ChangeFurnitureBaseSo(FurnitureBaseSO* furnitureBaseSo) override {
    StoreAsset<Tessarets::FurnitureData::WindowSO>(furnitureBaseSo, false);
  }
  // The footprint is the asset's.
  Size GetCurrentSize() const override {
    const auto* kind = dynamic_cast<const Tessarets::FurnitureData::WindowSO*>(GetFurnitureBaseSo());
    return kind ? kind->furnitureSize : furnitureSize;
  }
  // Picture and box by the footprint's size; a size without a layout keeps the template's.
  void LayOutFootprint() override;
};

}  // namespace Furniture::NotInteract
