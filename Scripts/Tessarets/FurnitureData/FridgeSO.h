#pragma once
// A fridge: the first is free, each further one costs priceRatio times the one before.
#include "Scripts/Tessarets/FurnitureData/FurnitureBaseSO.h"

namespace Tessarets::FurnitureData {

class FridgeSO : public FurnitureBaseSO {
 public:
  FurnitureSize furnitureSize = FurnitureSize::X1Y1;
  int priceRatio = 20;
  ZEVE_ASSET_FIELDS_WITH_BASE(FurnitureBaseSO, furnitureSize, priceRatio)

  void AddZoneCanPlace() override { zoneCanPlace = {Zone::ShopZone::Kitchen}; }
  // 0 with no fridge placed; with n placed, price × priceRatio^n.
  int GetCurrentPrice() const override;
  // The same with n given. Worked in 64 bits and capped at the largest int, so a long row of
  // fridges never wraps into a price that pays money in; never below 0.
  int GetPriceWithFridges(int placedFridges) const;
  // Editor routine: writes the asset's name to the log.
  void AddMenuName() const;
};

}  // namespace Tessarets::FurnitureData
