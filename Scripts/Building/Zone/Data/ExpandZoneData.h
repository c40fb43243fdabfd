#pragma once
// The money price of each zone expansion, indexed by the zone's current expansion level.
#include <vector>

#include "Engine/Data/DataAsset.h"

namespace Zone::Data {

class ExpandZoneData : public zeve::DataAsset {
 public:
  std::vector<int> expandDinerPriceList;
  std::vector<int> expandFarmPriceList;
  int maxLevel = 5;  // fully expanded when level + 1 equals it
  ZEVE_ASSET_FIELDS(expandDinerPriceList, expandFarmPriceList, maxLevel)
};

}  // namespace Zone::Data
