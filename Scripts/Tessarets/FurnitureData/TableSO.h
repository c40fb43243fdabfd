#pragma once
// A table customers sit at.
#include <vector>

#include "Scripts/Tessarets/FurnitureData/FurnitureBaseSO.h"

namespace Tessarets::FurnitureData {

class TableSO : public FurnitureBaseSO {
 public:
  // Where the seats' dishes stand, local to the table: [0] the left seat's, [1] the right seat's.
  std::vector<zeve::Vector2> FoodPositions;
  zeve::Vector2 shadowPosition;
  const zeve::Sprite* shadowSprite = nullptr;
  ZEVE_ASSET_FIELDS_WITH_BASE(FurnitureBaseSO, FoodPositions, shadowPosition, shadowSprite)

  void AddZoneCanPlace() override { zoneCanPlace = {Zone::ShopZone::Diner}; }
};

}  // namespace Tessarets::FurnitureData
