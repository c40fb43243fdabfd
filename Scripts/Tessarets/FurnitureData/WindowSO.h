#pragma once
// A window on the back wall; its mask lets the outside show through.
#include "Scripts/Tessarets/FurnitureData/FurnitureBaseSO.h"

namespace Tessarets::FurnitureData {

class WindowSO : public FurnitureBaseSO {
 public:
  FurnitureSize furnitureSize = FurnitureSize::X1Y1;
  const zeve::Sprite* spriteMask = nullptr;  // none when unset
  ZEVE_ASSET_FIELDS_WITH_BASE(FurnitureBaseSO, furnitureSize, spriteMask)

  void AddZoneCanPlace() override {}  // the designer's zones stay
};

}  // namespace Tessarets::FurnitureData
