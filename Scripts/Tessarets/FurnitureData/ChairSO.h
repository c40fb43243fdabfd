#pragma once
// A chair; its armrest is drawn on a layer of its own above the sitter.
#include "Scripts/Tessarets/FurnitureData/FurnitureBaseSO.h"

namespace Tessarets::FurnitureData {

class ChairSO : public FurnitureBaseSO {
 public:
  std::vector<const zeve::Sprite*> armrestSpriteList;  // per colour variant
  zeve::Vector2 shadowPosition;
  const zeve::Sprite* shadowSprite = nullptr;
  ZEVE_ASSET_FIELDS_WITH_BASE(FurnitureBaseSO, armrestSpriteList, shadowPosition, shadowSprite)

  void AddZoneCanPlace() override { zoneCanPlace = {Zone::ShopZone::Diner}; }
};

}  // namespace Tessarets::FurnitureData
