// The kitchen app's "new" mark: a processing station newly buyable or any station newly bought.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Engine/Data/AssetDatabase.h"
#include "Scripts/Building/CookingStation/UIStation.h"
#include "support/TestWorld.h"

namespace {

// The "Stations" lists name the oven and the mill, and the test fetches the same two assets by
// name, so a flag set on them is what the kitchen reads.
const char* kAssets = R"({"assets": [
  {"type": "CookingStationDataSO", "name": "Oven", "fields": {"maxLevel": 2}},
  {"type": "ProcessedStationDataSO", "name": "Mill", "fields": {"maxLevel": 2}},
  {"type": "CookingStationManageSO", "name": "Stations", "fields": {"cookingStationList": ["Oven"], "processedStationList": ["Mill"]}}
]})";

TEST(UIStationMarkTest, NewlyBuyableOrBoughtStationsMarkTheApp) {
  ASSERT_EQ(zeve::AssetDatabase::LoadJson(nlohmann::json::parse(kAssets)), 0);
  zeve::test::TestWorld world;
  UI::UIStation& kitchen = world.Create("Kitchen").AddComponent<UI::UIStation>();
  kitchen.cookingStationManageSO = zeve::AssetDatabase::Get<CookingStationManageSO>("Stations");
  auto* oven = zeve::AssetDatabase::Get<CookingStationDataSO>("Oven");
  auto* mill = zeve::AssetDatabase::Get<ProcessedStationDataSO>("Mill");
  // Each row raises at most one flag, so a mark has one possible cause: buyable gives the upgrade
  // mark, bought gives the building mark for either kind of station.
  struct Case {
    bool ovenBought, millBuyable, millBought;
    bool upgrade, building;
  } cases[] = {{false, false, false, false, false},
               {true, false, false, false, true},
               {false, true, false, true, false},
               {false, false, true, false, true}};
  for (const Case& c : cases) {
    // All three flags are rewritten per row because the assets and the kitchen outlive it. Row
    // three, for instance, must see the building mark from row two go out again.
    oven->isNewUnlock = c.ovenBought;
    mill->isNewCanUnlock = c.millBuyable;
    mill->isNewUnlock = c.millBought;
    kitchen.SetIsNotification();
    EXPECT_EQ(kitchen.isUpgradeNotification, c.upgrade);
    EXPECT_EQ(kitchen.isBuildingNotification, c.building);
    EXPECT_EQ(kitchen.isNotification, c.upgrade || c.building);
  }
}

}  // namespace
