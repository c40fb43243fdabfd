#pragma once
// A window. Its mask cuts the wall behind it, so the backdrop outside shows through the glass.
#include "Engine/Core/Fields.h"
#include "Engine/Core/SceneRef.h"
#include "Engine/Physics2D/BoxCollider2D.h"
#include "Engine/Render/SpriteMask.h"
#include "Scripts/Furniture/BaseClass/FurnitureBase.h"
#include "Scripts/Tessarets/FurnitureData/WindowSO.h"

namespace Furniture::NotInteract {

class WindowFurniture : public BaseClass::FurnitureBase {
 public:
  zeve::SceneRef<zeve::BoxCollider2D> BlockGrid;  // the footprint's box
  zeve::SceneRef<zeve::SpriteMask> spriteMask;  // over the picture
  ZEVE_FIELDS_WITH_BASE(FurnitureBase, BlockGrid, spriteMask)

  void ChangeFurnitureBaseSo(FurnitureBaseSO* furnitureBaseSo) override {
    StoreAsset<Tessarets::FurnitureData::WindowSO>(furnitureBaseSo, false);
  }
  // The footprint is the asset's.
  using FurnitureBase::GetCurrentSize;
  Size GetCurrentSize(const FurnitureBaseSO* furnitureBaseSo) const override {
    const auto* kind = dynamic_cast<const Tessarets::FurnitureData::WindowSO*>(furnitureBaseSo);
    return kind ? kind->furnitureSize : furnitureSize;
  }
  // Picture and box by the footprint's size; a size without a layout keeps the template's.
  void LayOutFootprint() override;
  // The mask shows the kind's mask picture (none: the wall stays whole).
  void SetupFurnitureData(bool isSetFurnitureBaseSoData) override;
};

}  // namespace Furniture::NotInteract
