#pragma once
// The dish return, where waiters leave the used dishes.
#include "Scripts/Tessarets/FurnitureData/FurnitureBaseSO.h"

namespace Tessarets::FurnitureData {

class DishDeliverSO : public FurnitureBaseSO {
 public:
  const zeve::Sprite* shadowSprite = nullptr;
  ZEVE_ASSET_FIELDS_WITH_BASE(FurnitureBaseSO, shadowSprite)

  void AddZoneCanPlace() override { zoneCanPlace = {Zone::ShopZone::Diner}; }
};

}  // namespace Tessarets::FurnitureData
