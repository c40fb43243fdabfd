/*
 * Tests how the path graph is fitted to the café's columns, both at once through Rescan and over
 * several frames through StartScanMap, whose callback reports the end. The fixture fills the
 * grid's cells and column count first, because the graph takes its width from them. Only one scan
 * over frames runs at a time, and the tests step the world to move it along.
 */
#include <gtest/gtest.h>

#include "Engine/Core/Log.h"
#include "Scripts/Building/Grid/GridSystem.h"
#include "Scripts/Building/System/BuildingSystem.h"
#include "support/CafePath.h"
#include "support/TestWorld.h"

namespace {
using Grid::GridCellData;
using Grid::GridSystem;

// Four free columns of floor and wall; the path graph as the game sets it up.
class BuildingSystemScanTest : public ::testing::Test, public zeve::test::TestWorld {
 protected:
  void SetUp() override {
    grid = &world.Create("Grid").AddComponent<GridSystem>();
    SetColumns(4);
  }
  // Adds or rewrites cells but removes none, so it suits a café that grows. Rows 0 to 3 become
  // floor and rows 4 to 7 wall.
  void SetColumns(int columns) {
    for (int x = 0; x < columns; ++x)
      for (int y = 0; y < 8; ++y) {
        GridCellData& cell = grid->gridCellDataDictionary[{x, y}];
        cell.gridPosition = {x, y};
        cell.gridType = y > 3 ? Grid::GridType::Wall : Grid::GridType::Floor;
        cell.centerPosition = GridSystem::GetWorldPosition({x, y});
      }
    grid->xDir = columns;
  }
  // Columns run towards negative x, so the graph's full width, turned into world space, lands on
  // the right edge beside column 0. That edge is half a 0.48 cell from the column's centre, hence
  // 0.24, and it must stay put while the graph widens to the left.
  float FarEdge() const {
    zeve::Path::GraphLayout l = path.path->layout();
    return l.GraphPointToWorld({static_cast<float>(l.width), 0, 0}).x;
  }

  zeve::test::CafePath path{world.Create("Path")};
  GridSystem* grid = nullptr;
};

TEST_F(BuildingSystemScanTest, UpdateNavixPathFitsTheGraphToTheColumnsKeepingTheFarEdge) {
  path.Rescan();
  EXPECT_EQ(path.path->graph().width(), 4);
  EXPECT_NEAR(FarEdge(), 0.24f, 1e-5f);  // the café's right edge
  // The distance counts cells with both ends included: three steps make 4.
  EXPECT_EQ(grid->CheckDistance(GridSystem::GetWorldPosition({0, 0}), GridSystem::GetWorldPosition({3, 0})), 4);
  SetColumns(9);
  path.Rescan();
  EXPECT_EQ(path.path->graph().width(), 9);
  EXPECT_NEAR(FarEdge(), 0.24f, 1e-5f);
  // There are no diagonal shortcuts: 8 columns plus 3 rows is 11 steps, so 12 cells.
  EXPECT_EQ(grid->CheckDistance(GridSystem::GetWorldPosition({0, 0}), GridSystem::GetWorldPosition({8, 3})), 12);
}

TEST_F(BuildingSystemScanTest, OnlyTheFirstOfTwoScanRequestsCompletes) {
  zeve::LogCapture log;
  int first = 0, second = 0;
  path.building->StartScanMap([&] { ++first; });
  path.building->StartScanMap([&] { ++second; });
  EXPECT_TRUE(path.building->isScanning);
  world.Step(20);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 0);
  EXPECT_FALSE(path.building->isScanning);
  EXPECT_EQ(path.path->graph().width(), 4);  // fitted and scanned on the way
  // Both requests log the first stage, but only the accepted one goes on to stages 2 and 3.
  EXPECT_EQ(log.Count("1.ScanMap | "), 2);
  EXPECT_EQ(log.Count("1.ScanMap | True"), 1);
  EXPECT_EQ(log.Count("2.ScanMap | False"), 1);
  EXPECT_GE(log.Count("progress = "), 1);
  EXPECT_TRUE(log.Contains("progress = 1"));
  EXPECT_EQ(log.Count("3.ScanMap | False"), 1);
  EXPECT_LT(log.IndexOf("2.ScanMap"), log.IndexOf("progress = "));
  EXPECT_LT(log.IndexOf("progress = 1"), log.IndexOf("3.ScanMap"));

  path.building->StartScanMap([&] { ++second; });  // a new request once the first is done
  world.Step(20);
  EXPECT_EQ(second, 1);
}

}  // namespace

namespace {

TEST_F(BuildingSystemScanTest, ADroppedRequestIsLoggedAndTheFirstCallbackComesOnALaterFrame) {
  zeve::LogCapture log;
  int first = 0, second = 0;
  path.building->StartScanMap([&] { ++first; });
  path.building->StartScanMap([&] { ++second; });
  EXPECT_EQ(log.Count("this request and its callback are dropped"), 1);
  EXPECT_EQ(first, 0);  // never within the request's own frame
  int frames = 0;
  // The frame limit turns a scan that never ends into a failed check instead of an endless loop.
  while (first == 0 && frames < 20) {
    world.Step();
    ++frames;
  }
  EXPECT_EQ(first, 1);
  EXPECT_GE(frames, 1);
  EXPECT_EQ(second, 0);
}

TEST_F(BuildingSystemScanTest, ARescanAtOnceDuringAScanOverFramesFinishesIt) {
  int done = 0;
  path.building->StartScanMap([&] { ++done; });
  // The café grows after the request, so a final width of 7 shows that the new columns were used.
  SetColumns(7);
  path.Rescan();  // a zone grew while the scan ran
  world.Step(3);
  // The waiting callback is neither lost nor run twice when the immediate rescan cuts in.
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(path.building->isScanning);
  EXPECT_EQ(path.path->graph().width(), 7);
  EXPECT_NEAR(FarEdge(), 0.24f, 1e-5f);
}

}  // namespace
