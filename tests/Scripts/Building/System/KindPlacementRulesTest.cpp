// Each kind's own placement rules as the placing tools run them when the pointer enters a cell:
// tables on tables' cells, carpets, floor decorations and the wall rows. The tools' verdict lines
// name the rule that decided.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Engine/Core/Log.h"
#include "Scripts/Furniture/SingleInteract/TableFurniture.h"
#include "Scripts/Save/SaveSystem.h"
#include "tests/Scripts/Building/System/BuildingWorld.h"

namespace {
using Grid::GridType;

// The first test hands these kinds to each world it builds. The bench is X2Y1, so it covers its
// anchor cell and the one to its left: pointed at (8,2) it also covers (7,2). The spinner's
// subFurnitureType is "Animation", which is what sets it apart from the plain fern on a wall row.
const char* kKinds = R"({"assets": [
  {"type": "FoodDeliverSO", "name": "131_FoodDeliver_Test", "fields": {"furnitureCategoryBase": "FoodDeliver",
    "zoneCanPlace": ["Diner", "Kitchen"]}},
  {"type": "FloorDecorationSO", "name": "303_Floor_Bench", "fields": {"furnitureCategoryBase": "FloorDecoration",
    "furnitureSize": "X2Y1", "zoneCanPlace": ["Diner"]}},
  {"type": "FloorDecorationSO", "name": "399_Floor_Spinner", "fields": {"furnitureCategoryBase": "FloorDecoration",
    "subFurnitureType": "Animation", "zoneCanPlace": ["Diner"],
    "furnitureSpriteList": ["Furniture/WallDecoration/411_Wall_CuckooClock_0.svg"],
    "spriteLibraryList": ["Furniture/WallDecoration/411_Wall_CuckooClock_0.json"]}}
]})";

struct Case {
  const char* what;
  std::function<void(buildingtest::BuildingWorld&)> before;  // what already stands
  const char* templ;
  const char* kind;
  int x, y;
  bool green;
  const char* line;  // the verdict line naming the rule
  // Last and with a default, so that the floor cases can leave it out of their initializer.
  GridType rows = GridType::Floor;  // the rows the preview is offered
};

TEST(KindPlacementRulesTest, EachKindsRuleDecidesAndSaysWhy) {
  // The returned setup captures x and y by value, because it runs in the loop below, long after
  // this call has returned.
  auto table = [](int x, int y) { return [=](buildingtest::BuildingWorld& w) { w.Spawn("Table", "101_Table_Test", x, y); }; };
  auto nothing = [](buildingtest::BuildingWorld&) {};
  const Case cases[] = {
      {"a table on another table's cell in its column", table(4, 1), "Table", "101_Table_Test", 4, 2, true,
       "Can PlaceBuilding building is TableFurniture"},
      {"a table over another column's table cell", table(4, 1), "Table", "101_Table_Test", 5, 2, true, "Can Place Building"},
      {"a fourth table in a column",
       [](buildingtest::BuildingWorld& w) {
         // Rows 0, 1 and 2 of column 4 are taken. The cell (4,3) itself is free, so the refusal
         // there can only come from the count in the column.
         for (int y : {0, 1, 2}) w.Spawn("Table", "101_Table_Test", 4, y);
       },
       "Table", "101_Table_Test", 4, 3, false, "Full furniture in this X position : 4"},
      {"a table on a food pass's cell", [](buildingtest::BuildingWorld& w) { w.Spawn("FoodDeliver", "131_FoodDeliver_Test", 7, 3); },
       "Table", "101_Table_Test", 7, 2, false, "isInteractGrid"},
      {"a carpet on a carpet", [](buildingtest::BuildingWorld& w) { w.Spawn("Carpet", "401_Carpet_Test", 6, 0); }, "Carpet",
       "401_Carpet_Test", 6, 0, false, "isHaveCarpetFurniture"},
      {"a carpet on a wall row", nothing, "Carpet", "401_Carpet_Test", 6, 5, false, "Can't Place In Wall", GridType::Wall},
      {"a table on a carpet", [](buildingtest::BuildingWorld& w) { w.Spawn("Carpet", "401_Carpet_Test", 6, 1); }, "Table",
       "101_Table_Test", 6, 1, true, "Can Place Building"},
      {"a floor decoration on a table's cell", table(4, 1), "FloorDecoration", "302_Floor_Fern", 4, 0, true, "Can Place Building"},
      {"a floor decoration on a food pass's cell",
       [](buildingtest::BuildingWorld& w) { w.Spawn("FoodDeliver", "131_FoodDeliver_Test", 7, 3); }, "FloorDecoration",
       "302_Floor_Fern", 7, 2, false, "isInteractGrid"},
      {"a wide floor decoration reaching a food pass's cell",
       [](buildingtest::BuildingWorld& w) { w.Spawn("FoodDeliver", "131_FoodDeliver_Test", 7, 3); }, "FloorDecoration",
       "303_Floor_Bench", 8, 2, false, "isInteractGrid"},
      {"a wide floor decoration reaching a table's cell", table(4, 1), "FloorDecoration", "303_Floor_Bench", 5, 0, true,
       "Can Place Building"},
      {"an animated floor decoration on a wall row", nothing, "FloorDecoration", "399_Floor_Spinner", 6, 4, false,
       "Can't Place In Wall", GridType::Wall},
      {"a plain floor decoration on a wall row", nothing, "FloorDecoration", "302_Floor_Fern", 6, 4, true, "Can Place Building",
       GridType::Wall},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case gets a world of its own, so pieces and columns filled by one case never count in
    // the next.
    buildingtest::BuildingWorld w{kKinds};
    w.building->showDebug = true;
    Save::SaveSystem::IsShowDebug = true;
    c.before(w);
    w.Build(c.templ, c.kind);
    // The next line dereferences the preview, so a tool that made none has to end the test here.
    ASSERT_NE(w.building->previewFurniture.get(), nullptr);
    // The rows must be set before the pointer moves, since the verdict falls when the pointer
    // enters the cell.
    w.building->previewFurniture->gridType = c.rows;
    // Created after the setup, so the line found below belongs to the pointed cell and not to the
    // spawning or the opening of the tool.
    zeve::LogCapture log;
    w.PointAt(c.x, c.y);
    EXPECT_EQ(w.building->canPlaceBuilding, c.green);
    // The colour alone would not do: several rules refuse, and a case must fail when another rule
    // than the named one decided.
    EXPECT_TRUE(log.Contains(std::string("BuildingSystem // ") + c.line)) << c.line;
  }
}

// No placing tool lets a table's footprint cross zones before its own rule is asked (each tool
// keeps to its side of the kitchen), so the table's rule is asked as the tools ask it.
TEST(KindPlacementRulesTest, ATableOverTwoZonesIsRefusedByItsOwnRule) {
  buildingtest::BuildingWorld w;
  w.Build("Table", "101_Table_Test");
  // A table anchored at (9,1) covers columns 9 and 8, both on the same side of the zone border.
  w.PointAt(9, 1);
  auto* preview = w.building->previewFurniture.get();
  ASSERT_NE(preview, nullptr);
  std::string debug;
  // The first cell is the one being judged, the second the anchor. Cell (8,1) shares the zone of
  // (9,1) and passes.
  EXPECT_TRUE(preview->CheckIsCanPlaceBuildingForSize(*w.Cell(8, 1), *w.Cell(9, 1), debug, true)) << debug;
  // Cell (10,1) lies in another zone than the anchor (9,1), so the same call now refuses.
  EXPECT_FALSE(preview->CheckIsCanPlaceBuildingForSize(*w.Cell(10, 1), *w.Cell(9, 1), debug, true));
  // Compared as a whole: the reason must stand alone in the string, with nothing left in it from
  // the call before.
  EXPECT_EQ(debug, "TableFurniture shopZone wrong");
}

}  // namespace
