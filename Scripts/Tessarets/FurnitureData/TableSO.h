#pragma once
// A table customers sit at.
#include "Scripts/Tessarets/FurnitureData/FurnitureBaseSO.h"

namespace Tessarets::FurnitureData {

class TableSO : public FurnitureBaseSO {
 public:
  zeve::Vector2 shadowPosition;
  const zeve::Sprite* shadowSprite = nullptr;
  ZEVE_ASSET_FIELDS_WITH_BASE(FurnitureBaseSO, shadowPosition, shadowSprite)

  void AddZoneCanPlace() override { zoneCanPlace = {Zone::ShopZone::Diner}; }
};

}  // namespace Tessarets::FurnitureData
