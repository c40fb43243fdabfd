/*
 * Adds a shadow to the common furniture fields and replaces the zone list with the diner alone
 * whenever AddZoneCanPlace runs.
 */
#pragma once
// The lobby counter, where customers pay.
#include "Scripts/Tessarets/FurnitureData/FurnitureBaseSO.h"

namespace Tessarets::FurnitureData {

class LobbyCounterSO : public FurnitureBaseSO {
 public:
  zeve::Vector2 shadowPosition;
  const zeve::Sprite* shadowSprite = nullptr;
  ZEVE_ASSET_FIELDS_WITH_BASE(FurnitureBaseSO, shadowPosition, shadowSprite)

  void AddZoneCanPlace() override { zoneCanPlace = {Zone::ShopZone::Diner}; }
};

}  // namespace Tessarets::FurnitureData
