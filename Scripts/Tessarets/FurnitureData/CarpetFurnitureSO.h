#pragma once
// A carpet: a floor piece that characters walk over.
#include "Scripts/Tessarets/FurnitureData/FurnitureBaseSO.h"

namespace Tessarets::FurnitureData {

class CarpetFurnitureSO : public FurnitureBaseSO {
 public:
  FurnitureSize furnitureSize = FurnitureSize::X1Y1;
  bool isThreshold = false;  // a doorstep mat: listed after the other money carpets
  ZEVE_ASSET_FIELDS_WITH_BASE(FurnitureBaseSO, furnitureSize, isThreshold)

  void AddZoneCanPlace() override { zoneCanPlace = {Zone::ShopZone::Diner}; }
};

}  // namespace Tessarets::FurnitureData
