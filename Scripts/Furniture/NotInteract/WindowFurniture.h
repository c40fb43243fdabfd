#pragma once
// A window. Its mask cuts the wall behind it, so the backdrop outside shows through the glass.
#include "Engine/Core/Fields.h"
#include "Engine/Core/SceneRef.h"
#include "Engine/Render/SpriteMask.h"
#include "Scripts/Furniture/BaseClass/FurnitureBase.h"
#include "Scripts/Tessarets/FurnitureData/WindowSO.h"

namespace Furniture::NotInteract {

class WindowFurniture : public BaseClass::FurnitureBase {
 public:
  zeve::SceneRef<zeve::SpriteMask> spriteMask;  // over the picture
  ZEVE_FIELDS_WITH_BASE(FurnitureBase, spriteMask)

  void ChangeFurnitureBaseSo(FurnitureBaseSO* furnitureBaseSo) override {
    StoreAsset<Tessarets::FurnitureData::WindowSO>(furnitureBaseSo, false);
  }
  // The footprint is the asset's.
  Size GetCurrentSize() const override {
    const auto* kind = dynamic_cast<const Tessarets::FurnitureData::WindowSO*>(GetFurnitureBaseSo());
    return kind ? kind->furnitureSize : furnitureSize;
  }
  // The mask shows the kind's mask picture (none: the wall stays whole).
  void SetupFurnitureData(bool isSetFurnitureBaseSoData) override;
};

}  // namespace Furniture::NotInteract
