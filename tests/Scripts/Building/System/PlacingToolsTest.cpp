// The placing tools end to end: the scripted pointer points, presses and releases; the tools
// place, charge and close.
#include <gtest/gtest.h>

#include "Engine/Core/Log.h"
#include "Scripts/DailyTotalSummary/TimeCircleManager.h"
#include "Scripts/Furniture/NotInteract/ChairFurniture.h"
#include "Scripts/Furniture/SingleInteract/PlantPlotFurniture.h"
#include "Scripts/Furniture/SingleInteract/TableFurniture.h"
#include "tests/Scripts/Building/System/BuildingWorld.h"

namespace {
using Furniture::NotInteract::ChairFurniture;
using Furniture::SingleInteract::TableFurniture;

// Each TEST_F gets its own BuildingWorld through the base class, so the money, stars and registry
// of one test never reach the next. The expectations below count from a starting stock of 1000
// money and 10 stars.
class PlacingToolsTest : public ::testing::Test, public buildingtest::BuildingWorld {
 protected:
  // Collects pointers to the registered furniture that is a T or derived from it, in registry
  // order, so at(0) is the first match. The registry keeps ownership; the pointers must not
  // outlive its entries.
  template <class T>
  std::vector<T*> All() {
    std::vector<T*> out;
    for (const auto& r : w.registry->allFurniture)
      if (auto* p = dynamic_cast<T*>(r.get())) out.push_back(p);
    return out;
  }

  buildingtest::BuildingWorld& w = *this;  // the world this fixture is, by its old name
  // As a member it is constructed after the BuildingWorld base and destroyed before it.
  zeve::LogCapture log;
};

TEST_F(PlacingToolsTest, SinglePiecesAreChargedInMoneyOrStarsAndEachReleaseClosesTheTool) {
  EXPECT_TRUE(w.Place("Table", "101_Table_Test", 4, 1));
  EXPECT_EQ(w.Money(), 1000 - 120);
  EXPECT_FALSE(w.normal->enabled());
  EXPECT_EQ(w.building->previewFurniture.get(), nullptr);
  // A star-priced kind: the stars drop by 3 while the money stays at 880.
  EXPECT_TRUE(w.Place("FloorDecoration", "301_Floor_Lamp", 7, 0));
  EXPECT_EQ(w.Money(), 1000 - 120);
  EXPECT_EQ(w.Stars(), 10 - 3);
  // A refused cell charges nothing, plays the deny and closes all the same.
  EXPECT_FALSE(w.Place("FloorDecoration", "302_Floor_Fern", 4, 1));
  EXPECT_EQ(w.Money(), 1000 - 120);
  EXPECT_FALSE(w.normal->enabled());
  // The table was placed at column 4, and its two cells run towards lower x: 4 and 3.
  EXPECT_EQ(w.Cell(3, 1)->building.get(), All<TableFurniture>().at(0));  // the table claims both columns
}

TEST_F(PlacingToolsTest, AChairSharedByTwoTablesSeatsTheLaterAndARightReleaseTurnsItToTheOther) {
  // The tables cover columns 2 and 1, and 5 and 4, so the free cell at column 3 touches both.
  auto* first = static_cast<TableFurniture*>(w.Spawn("Table", "101_Table_Test", 2, 1));   // left seat at 3
  auto* second = static_cast<TableFurniture*>(w.Spawn("Table", "101_Table_Test", 5, 1));  // right seat at 3
  w.Build("Chair", "111_Chair_Test");
  w.PointAt(3, 1);
  ASSERT_TRUE(w.building->canPlaceBuilding);
  // With two candidates the later table wins, and the chair faces it: Right, towards higher x.
  EXPECT_EQ(w.chair->tableForChair->tableFurniture.get(), second);
  EXPECT_EQ(w.chair->chairFurniture->direction, Directions::Right);
  w.Press(zeve::MouseButton::Right);
  w.world.StepSeconds(0.5f);  // a long press: only the turn
  w.Release(zeve::MouseButton::Right);
  // The tool must still be open here, because the left click below places the chair. The pointer
  // has not moved, so the new table comes from the right release alone.
  EXPECT_TRUE(w.chair->enabled());
  EXPECT_EQ(w.chair->tableForChair->tableFurniture.get(), first);
  EXPECT_EQ(w.chair->chairFurniture->direction, Directions::Left);
  w.Press();
  w.Release();
  ASSERT_EQ(first->leftFoodOnTable.chair.get(), All<ChairFurniture>().at(0));
  // The count goes up with a seated chair: 1 at the chosen table, still 0 at the other one.
  EXPECT_EQ(first->availableSeatAmount, 1);
  EXPECT_EQ(second->availableSeatAmount, 0);
  EXPECT_EQ(All<ChairFurniture>().at(0)->direction, Directions::Left);
  EXPECT_EQ(w.Money(), 1000 - 60);
}

TEST_F(PlacingToolsTest, AChairAwayFromATableIsRefusedWithItsWarning) {
  w.Spawn("Table", "101_Table_Test", 2, 1);
  w.Build("Chair", "111_Chair_Test");
  w.ClickAt(7, 0);
  EXPECT_TRUE(All<ChairFurniture>().empty());
  EXPECT_EQ(log.Count("[UIPhone]Warning: PlaceChairNextTable"), 1);
  EXPECT_EQ(w.Money(), 1000);
}

// While customers are inside nothing is built, and the player hears why instead of nothing.
TEST_F(PlacingToolsTest, NothingIsPlacedWhileTheCafeIsOpenAndThePlayerIsTold) {
  auto& circle = w.world.Create("TimeCircle").AddComponent<TimeCircleManager>();
  w.world.Step();
  // Set after the step, so the component's first frame is over before the test picks the value.
  circle.isRealClose = false;
  EXPECT_FALSE(w.Place("Table", "101_Table_Test", 4, 1));
  EXPECT_EQ(w.Money(), 1000);
  EXPECT_EQ(log.Count("[UIPhone]Warning: CantDoNow"), 1);
  circle.isRealClose = true;
  // Same kind and cell as the refused try, so only the flag can explain the different result.
  EXPECT_TRUE(w.Place("Table", "101_Table_Test", 4, 1));
}

// Plain TEST, since every row builds its own world with its own money. A drag runs from (x0, y0)
// to (x1, y1), both included.
TEST(PlacingFarmTest, FarmRectangles) {
  struct Case {
    const char* kind;
    int money;
    int x0, y0, x1, y1;
    bool blockMiddle;
    size_t placed;
    int moneyAfter, starsAfter;
  };
  // Row one spans 3 x 3 = 9 cells, less the chair's cell at (18, 1): 8 plots for 40 money. Row two
  // keeps rows 2 and 3 of two columns: 4 plots. Row three needs 15 with 10 in hand, and places
  // none instead of the two it could pay for.
  const Case cases[] = {
      {"601_Carrot", 1000, 17, 0, 19, 2, true, 8, 1000 - 8 * 5, 10},  // the built cell is skipped and not charged
      {"601_Carrot", 1000, 17, 2, 18, 6, false, 4, 1000 - 4 * 5, 10},  // dragged into the wall: clipped at row 3
      {"601_Carrot", 10, 17, 0, 19, 0, false, 0, 10, 10},             // unaffordable: dropped, nothing charged
      {"602_Clover", 1000, 20, 0, 21, 0, false, 2, 1000, 10 - 2 * 2},  // a star-priced kind costs stars
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind + std::string(" ") + std::to_string(c.x0) + "," + std::to_string(c.y0));
    buildingtest::BuildingWorld fresh;
    fresh.inventory->inventorySO->money = c.money;
    if (c.blockMiddle) fresh.Spawn("Chair", "111_Chair_Test", 18, 1);
    fresh.building->OpenFarm(fresh.Template("PlantCrop"), buildingtest::A<Tessarets::FurnitureData::FurnitureBaseSO>(c.kind));
    fresh.PointAt(c.x0, c.y0);
    fresh.Press();
    fresh.PointAt(c.x1, c.y1);
    // Checked before the release, while the drag is still running, even when it ends in the wall.
    EXPECT_TRUE(fresh.farm->isClick);
    fresh.Release();
    size_t plots = 0;
    // Counted by type, because the blocking chair is in the same registry.
    for (const auto& r : fresh.registry->allFurniture) plots += dynamic_cast<Furniture::SingleInteract::PlantPlotFurniture*>(r.get()) ? 1 : 0;
    EXPECT_EQ(plots, c.placed);
    EXPECT_EQ(fresh.Money(), c.moneyAfter);
    EXPECT_EQ(fresh.Stars(), c.starsAfter);
    EXPECT_FALSE(fresh.farm->enabled());
  }
}

TEST_F(PlacingToolsTest, KitchenStationsCostByCountUpToTheirLimit) {
  // The tool is opened again for each station, as a release closes it.
  auto place = [&](int x) {
    w.BuildKitchen("CookingCounter", "201_Cooking_Stove");
    w.ClickAt(x, 0);
  };
  place(12);
  EXPECT_EQ(w.Money(), 1000 - 50);
  place(13);
  EXPECT_EQ(w.Money(), 1000 - 50 - 80);
  // Column 14 is a valid, empty kitchen cell, so the refusal comes from the limit of two and not
  // from the placement rule.
  place(14);
  EXPECT_EQ(w.Money(), 1000 - 50 - 80);
  EXPECT_EQ(log.Count("[UIPhone]Warning: KitchenStationLimit"), 1);
  EXPECT_EQ(w.registry->cookingCounterList.size(), 2u);
  EXPECT_FALSE(w.kitchen->enabled());
  EXPECT_FALSE(w.Cell(14, 0)->isHaveBuilding);
}

}  // namespace
