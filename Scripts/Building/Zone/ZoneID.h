#pragma once
#include "Scripts/Building/Zone/ShopZone.h"

namespace Zone {

// Which zone a cell belongs to: its number in the zone list and its kind.
struct ZoneID {
  int idZone = 0;
  ShopZone shopZone = ShopZone::Diner;
  bool operator==(const ZoneID&) const = default;
};

}  // namespace Zone
