#pragma once
#include "Engine/Core/JsonMacros.h"

#include "Engine/Save/ZsvRecordSpec.h"
#include "Scripts/Building/Zone/ShopZone.h"

namespace Zone {

// Which zone a cell belongs to: its number in the zone list and its kind.
struct ZoneID {
  int idZone = 0;
  ShopZone shopZone = ShopZone::Diner;
  bool operator==(const ZoneID&) const = default;
};

// The zone map's order: by number, then by kind.
struct ZoneIdOrder {
  bool operator()(const ZoneID& a, const ZoneID& b) const {
    return a.idZone != b.idZone ? a.idZone < b.idZone : static_cast<int>(a.shopZone) < static_cast<int>(b.shopZone);
  }
};

ZEVE_JSON_TYPE_WITH_DEFAULT(ZoneID, idZone, shopZone)
ZSV_RECORD(ZoneID, idZone, shopZone)

}  // namespace Zone
