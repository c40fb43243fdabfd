#include "Scripts/Utilities/Helper/GridCalculate.h"

#include <gtest/gtest.h>

#include "Scripts/Building/Grid/GridSystem.h"
#include "support/CafePath.h"
#include "support/TestWorld.h"

using Grid::GridCellData;
using Grid::GridPosition;
using Grid::GridSystem;
using Utilities::Helper::GridCalculate;

namespace {

// Three columns of eight rows, all floor cells free: a path is as long as the cell distance.
class GridCalculateTest : public ::testing::Test, public zeve::test::TestWorld {
 protected:
  void SetUp() override {
    grid = &world.Create("Grid").AddComponent<GridSystem>();
    for (int x = 0; x < 3; ++x)
      for (int y = 0; y < 8; ++y) {
        GridCellData& cell = grid->gridCellDataDictionary[{x, y}];
        cell.gridPosition = {x, y};
        cell.gridType = y > 3 ? Grid::GridType::Wall : Grid::GridType::Floor;
        cell.centerPosition = {-x * 0.48f, y * 0.34f, 0};
      }
    grid->xDir = 3;
    path.Rescan();
  }
  GridCellData* Cell(int x, int y) { return &grid->gridCellDataDictionary.at({x, y}); }
  static zeve::Vector3 World(int x, int y) { return {-x * 0.48f, y * 0.34f, 0}; }

  GridSystem* grid = nullptr;
  zeve::test::CafePath path{world.Create("Path")};
};

TEST_F(GridCalculateTest, NeighboursInOrderAndOnlyThoseThatExist) {
  std::vector<GridCellData*> out{Cell(2, 7)};  // replaced, not appended to
  GridCalculate::GetUpDownLeftRight({1, 1}, out);
  EXPECT_EQ(out, (std::vector<GridCellData*>{Cell(2, 1), Cell(0, 1), Cell(1, 2), Cell(1, 0)}));

  GridCalculate::GetUpDownLeftRight({0, 0}, out);
  EXPECT_EQ(out, (std::vector<GridCellData*>{Cell(1, 0), Cell(0, 1)}));
  GridCalculate::GetUpDownLeftRight({2, 7}, out);
  EXPECT_EQ(out, (std::vector<GridCellData*>{Cell(1, 7), Cell(2, 6)}));
  GridCalculate::GetUpDownLeftRight({9, 9}, out);
  EXPECT_TRUE(out.empty());
}

TEST_F(GridCalculateTest, NearestFreeFloorNeighbourOfACell) {
  // Around (1, 3): (0, 3), (2, 3), (1, 4) is wall, (1, 2).
  EXPECT_EQ(GridCalculate::FindMoveGirdUpDownLeftRight({1, 3}, World(2, 2)), Cell(2, 3));
  EXPECT_EQ(GridCalculate::FindMoveGirdUpDownLeftRight({1, 3}, World(1, 0)), Cell(1, 2));
  // Equally near (0, 3) and (2, 3): the left neighbour, x - 1, comes first.
  EXPECT_EQ(GridCalculate::FindMoveGirdUpDownLeftRight({1, 3}, World(1, 7)), Cell(0, 3));

  EXPECT_EQ(GridCalculate::FindMoveGirdUpDownLeftRight({1, 3}, World(0, 2)), Cell(0, 3));
  Cell(0, 3)->isHaveBuilding = true;  // occupied cells are skipped
  EXPECT_EQ(GridCalculate::FindMoveGirdUpDownLeftRight({1, 3}, World(0, 2)), Cell(1, 2));
  Cell(2, 3)->isHaveBuilding = true;
  Cell(1, 2)->isHaveBuilding = true;
  EXPECT_EQ(GridCalculate::FindMoveGirdUpDownLeftRight({1, 3}, World(0, 3)), nullptr);
}

TEST_F(GridCalculateTest, NearestNeighbourFromTransforms) {
  zeve::GameObject& self = world.Create("Customer");
  zeve::GameObject& target = world.Create("Target");
  self.transform().SetPosition({-0.5f, 0.05f, 0});  // over cell (1, 0)
  target.transform().SetPosition(World(2, 0));
  EXPECT_EQ(GridCalculate::FindMoveGirdUpDownLeftRight(self.transform(), target.transform()), Cell(2, 0));
}

TEST(GridCalculateNoGridTest, WithoutAGridSystemThereAreNoCells) {
  zeve::test::TestWorld world;
  ASSERT_EQ(GridSystem::Instance, nullptr);
  std::vector<GridCellData*> out(2);
  GridCalculate::GetUpDownLeftRight({1, 1}, out);
  EXPECT_TRUE(out.empty());
  EXPECT_EQ(GridCalculate::FindMoveGirdUpDownLeftRight({1, 1}, {0, 0, 0}), nullptr);
  zeve::GameObject& go = world.Create("A");
  EXPECT_EQ(GridCalculate::FindMoveGirdUpDownLeftRight(go.transform(), go.transform()), nullptr);
}

}  // namespace
