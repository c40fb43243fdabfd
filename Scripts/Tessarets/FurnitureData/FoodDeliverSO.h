#pragma once
// The food pass between kitchen and diner: cooks put dishes on it, waiters take them. Passes are
// free until the first one stands in the kitchen.
#include "Scripts/Tessarets/FurnitureData/FurnitureBaseSO.h"

namespace Tessarets::FurnitureData {

class FoodDeliverSO : public FurnitureBaseSO {
 public:
  const zeve::Sprite* shadowSprite = nullptr;
  ZEVE_ASSET_FIELDS_WITH_BASE(FurnitureBaseSO, shadowSprite)

  // A pass joins the two zones.
  void AddZoneCanPlace() override { zoneCanPlace = {Zone::ShopZone::Diner, Zone::ShopZone::Kitchen}; }
  // 0 while no pass stands in the kitchen, whatever zone the new one goes to; else price.
  int GetCurrentPrice() const override;
  int GetPriceWithPassesInKitchen(int passesInKitchen) const { return passesInKitchen > 0 ? price : 0; }
};

}  // namespace Tessarets::FurnitureData
