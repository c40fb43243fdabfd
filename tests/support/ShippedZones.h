#pragma once
// A new café's three zones over the shipped tile styles: diner 10 columns, kitchen 6, farm 8.
#include "support/CafeFloor.h"

namespace zeve::test {

inline Zone::Data::ZoneSystem& AddShippedZones(TestWorld& world) {
  return AddZones(world, {{Zone::ShopZone::Diner, 10, "FloorPlanks", "WallPlaster"},
                          {Zone::ShopZone::Kitchen, 6, "FloorChecker", "WallTiles"},
                          {Zone::ShopZone::Farm, 8, "FloorFarmGround", "FencePicket"}});
}

}  // namespace zeve::test
