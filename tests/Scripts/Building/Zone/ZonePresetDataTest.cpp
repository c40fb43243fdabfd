/*
 * Checks how a zone preset is read from JSON and how a new game gets its presets. The first test
 * parses records and compares width, kind and whether anything was logged; the second checks that
 * changing a live zone leaves the initial one alone.
 */
#include "Scripts/Building/Zone/Data/ZonePresetData.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Engine/Core/Log.h"
#include "Scripts/Building/Zone/Data/ZoneSystem.h"
#include "support/TestWorld.h"

namespace {
using Zone::Data::ZonePresetData;
using Zone::ShopZone;

TEST(ZonePresetDataTest, DesignerRecordsAndDamagedOnes) {
  struct Case {
    const char* json;
    int width;
    ShopZone kind;
    // Too large a width or one of the wrong type is logged; a negative width becomes 0 silently,
    // and so does a record that is not an object.
    bool logged;
  } cases[] = {
      {R"({"zoneID": {"idZone": 1, "shopZone": "Kitchen"}, "gridSizeX": 6, "gridDebugColor": "#8AD7FF80"})", 6,
       ShopZone::Kitchen, false},
      {R"({"zoneID": {"idZone": 0, "shopZone": "Farm"}, "gridSizeX": -3})", 0, ShopZone::Farm, false},
      {R"({"gridSizeX": 2000000000})", ZonePresetData::kMaxGridSizeX, ShopZone::Diner, true},
      {R"({"gridSizeX": "ten", "zoneID": {"idZone": 2, "shopZone": "Farm"}})", 0, ShopZone::Farm, true},
      {R"([1, 2])", 0, ShopZone::Diner, false},
  };
  for (const Case& c : cases) {
    zeve::LogCapture log;
    ZonePresetData preset = nlohmann::json::parse(c.json).get<ZonePresetData>();
    EXPECT_EQ(preset.gridSizeX, c.width) << c.json;
    EXPECT_EQ(preset.zoneID.shopZone, c.kind) << c.json;
    EXPECT_EQ(!log.Lines().empty(), c.logged) << c.json;
  }
}

TEST(ZonePresetDataTest, ANewCafeStartsFromCopiesOfTheInitialPresets) {
  zeve::test::TestWorld world;
  auto& zones = world.Create("Zones").AddComponent<Zone::Data::ZoneSystem>();
  auto initial = std::make_shared<ZonePresetData>();
  initial->gridSizeX = 10;
  zones.initzoneDataArray = {initial};
  zones.NewGameInitData();
  ASSERT_EQ(zones.zoneDataArray.size(), 1u);
  // Were the pointer shared, this would change the initial preset to 12 and the next new game
  // would start from it.
  zones.zoneDataArray[0]->gridSizeX += 2;  // an expansion
  EXPECT_EQ(initial->gridSizeX, 10);
  zones.NewGameInitData();
  EXPECT_EQ(zones.zoneDataArray[0]->gridSizeX, 10);
}

}  // namespace
