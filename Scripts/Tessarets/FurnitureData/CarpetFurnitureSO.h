#pragma once
// A carpet: a floor piece that characters walk over.
#include "Scripts/Tessarets/FurnitureData/FurnitureBaseSO.h"

namespace Tessarets::FurnitureData {

class CarpetFurnitureSO : public FurnitureBaseSO {
 public:
  FurnitureSize furnitureSize = FurnitureSize::X1Y1;
  ZEVE_ASSET_FIELDS_WITH_BASE(FurnitureBaseSO, furnitureSize)

  void AddZoneCanPlace() override { zoneCanPlace = {Zone::ShopZone::Diner}; }
};

}  // namespace Tessarets::FurnitureData
