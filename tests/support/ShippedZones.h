#pragma once
// A new café's three zones over the shipped tile styles: diner 10 columns, kitchen 6, farm 8.
#include <memory>
#include <tuple>

#include "Engine/Data/AssetDatabase.h"
#include "Scripts/Building/Zone/Data/ZoneSystem.h"
#include "Scripts/Tessarets/LevelData/TileBaseSO.h"
#include "support/TestWorld.h"

namespace zeve::test {

inline Zone::Data::ZoneSystem& AddShippedZones(TestWorld& world) {
  auto& zones = world.Create("ZoneSystem").AddComponent<Zone::Data::ZoneSystem>();
  int id = 0;
  for (auto [kind, width, floor, wall] :
       {std::tuple{Zone::ShopZone::Diner, 10, "FloorPlanks", "WallPlaster"}, {Zone::ShopZone::Kitchen, 6, "FloorChecker", "WallTiles"},
        {Zone::ShopZone::Farm, 8, "FloorFarmGround", "FencePicket"}}) {
    auto preset = std::make_shared<Zone::Data::ZonePresetData>();
    preset->zoneID = {id++, kind};
    preset->gridSizeX = width;
    preset->floorSO = AssetDatabase::Find<Tessarets::LevelData::TileBaseSO>(floor);
    preset->wallSO = AssetDatabase::Find<Tessarets::LevelData::TileBaseSO>(wall);
    zones.zoneDataArray.push_back(preset);
  }
  return zones;
}

}  // namespace zeve::test
