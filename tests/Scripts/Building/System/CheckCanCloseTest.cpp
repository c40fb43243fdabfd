// The check before opening: every working piece reachable from every door, then the diner's
// required furniture.
#include <gtest/gtest.h>

#include "Engine/Core/Log.h"
#include "Scripts/Furniture/SingleInteract/TableFurniture.h"
#include "tests/Scripts/Building/System/BuildingWorld.h"

namespace {
using Furniture::BaseClass::FurnitureType;

// The world is a base class, so it is fully built before log is constructed, and each test starts
// with its own floor, registry and phone.
class CheckCanCloseTest : public ::testing::Test, public buildingtest::BuildingWorld {
 protected:
  // Chairs in every floor row of column 4 cut the diner in two.
  void Wall() {
    // The path graph is four rows deep, so y 0 to 3 leaves no gap: columns 0-3 and 5-9 can't reach
    // each other. Spawning alone is not enough, so the test calls UpdateNavixPath after its last
    // piece and before it asks what can be reached.
    for (int y = 0; y < 4; ++y) w.Spawn("Chair", "111_Chair_Test", 4, y);
  }
  bool FrameShown(Furniture::BaseClass::FurnitureBase* piece) {
    // A piece without a frame counts as not shown. FrameColour makes no such check and needs a
    // piece that has one.
    zeve::SpriteRenderer* frame = piece->selectSpriteRenderer.Get(*piece);
    return frame && frame->enabled();
  }
  zeve::Color FrameColour(Furniture::BaseClass::FurnitureBase* piece) { return piece->selectSpriteRenderer.Get(*piece)->color; }

  buildingtest::BuildingWorld& w = *this;  // the world this fixture is, by its old name
  zeve::LogCapture log;
};

TEST_F(CheckCanCloseTest, NoDoorAsksForOne) {
  w.Spawn("Table", "101_Table_Test", 7, 1);
  EXPECT_FALSE(w.building->CheckCanClose());
  EXPECT_EQ(log.Count("[UIPhone]Warning: NeedDoor"), 1);
  EXPECT_EQ(log.Count("[UIPhone]Warning: Furniture"), 0);
}

TEST_F(CheckCanCloseTest, APieceOneDoorCannotReachFailsWithOneWarningAndStaysOutlined) {
  // Door (1,3) reaches the table at (2,1) but not the one at (7,1), and door (8,3) the other way
  // round. Each table therefore fails for one door and passes for the other.
  Wall();
  w.Spawn("Door", "121_Door_Test", 1, 3);  // cut off from the table
  w.Spawn("Door", "121_Door_Test", 8, 3);
  auto* table = w.Spawn("Table", "101_Table_Test", 7, 1);
  auto* reachable = w.Spawn("Table", "101_Table_Test", 2, 1);  // only the first door reaches it
  w.building->UpdateNavixPath();
  EXPECT_FALSE(w.building->CheckCanGoToAllFurniture());
  EXPECT_EQ(log.Count("[UIPhone]Warning: Furniture"), 1);
  EXPECT_EQ(log.Count("tableList"), 2);  // each door fails one table
  // Both outlines must survive the whole check: being reached from one door may not clear the mark
  // left by the door that failed.
  for (auto* piece : {table, reachable}) {
    EXPECT_TRUE(FrameShown(piece)) << piece->gameObject().name();
    EXPECT_EQ(FrameColour(piece), (zeve::Color{1.f, 0.076f, 0.145f, 1.f}));
  }
}

TEST_F(CheckCanCloseTest, EveryPieceReachableFromEveryDoorPassesAndClearsTheOutlines) {
  w.Spawn("Door", "121_Door_Test", 1, 3);
  w.Spawn("Door", "121_Door_Test", 8, 3);
  auto* table = w.Spawn("Table", "101_Table_Test", 7, 1);
  // The same doors and far table as before but no chairs between them, so the rebuilt graph joins
  // both sides.
  w.building->UpdateNavixPath();
  EXPECT_TRUE(w.building->CheckCanGoToAllFurniture());
  EXPECT_FALSE(FrameShown(table));
  EXPECT_EQ(log.Count("[UIPhone]Warning:"), 0);
}

TEST_F(CheckCanCloseTest, OnlyTheFirstMissingRequiredTypeIsWarnedAbout) {
  Zone::Data::ZoneData* diner = w.zones->GetZoneData(Zone::ShopZone::Diner);
  ASSERT_NE(diner, nullptr);
  // No furniture stands here. The flags are written straight into the zone's checklist, which is
  // what the check reads, so setting both back to true is enough to pass.
  diner->requireFurnitureDictionary[FurnitureType::Table] = false;
  diner->requireFurnitureDictionary[FurnitureType::Chair] = false;
  EXPECT_FALSE(w.building->CheckHaveAllRequireDinerFurniture());
  EXPECT_EQ(log.Count("[UIPhone]Warning: NeedTable"), 1);
  EXPECT_EQ(log.Count("[UIPhone]Warning: NeedChair"), 0);
  diner->requireFurnitureDictionary[FurnitureType::Table] = true;
  diner->requireFurnitureDictionary[FurnitureType::Chair] = true;
  EXPECT_TRUE(w.building->CheckHaveAllRequireDinerFurniture());
}

TEST_F(CheckCanCloseTest, AMissingZoneIsLoggedAndFails) {
  // With the dictionary empty neither zone can be looked up; each check must return false and log
  // its own line instead of using a null zone.
  w.zones->zoneDataDictionary.clear();
  EXPECT_FALSE(w.building->CheckHaveAllRequireDinerFurniture());
  EXPECT_FALSE(w.building->CheckHaveAllRequireKitchenFurniture());
  EXPECT_EQ(log.Count("found no Diner zone"), 1);
  EXPECT_EQ(log.Count("found no Kitchen zone"), 1);
}

}  // namespace
