#pragma once
// Places one kitchen piece bought in the kitchen station app. Station counters are limited to as
// many as their station's price list has entries and cost the entry at the number already
// placed; fridges and food passes cost by how many stand. Every release closes the tool.
#include "Scripts/Building/System/BuildingModule/PlacingToolBase.h"

namespace System::BuildingModule {

class KitchenModule : public PlacingToolBase {
 public:
  void Update() override;

 protected:
  void Place(BuildingSystem& building, Tessarets::FurnitureData::FurnitureBaseSO& asset) override;

 private:
  // Pays for the piece; false when it is over its limit or unaffordable (nothing charged).
  // Takes the price; `paid` is the money taken (-1 for stars).
  bool Buy(const Tessarets::FurnitureData::FurnitureBaseSO& asset, int& paid);
};

}  // namespace System::BuildingModule
