/*
 * Checks how the café grid turns world points into cells, how a cell position behaves as a value,
 * and how the nearest of several cells is picked when no path graph is there to measure by. The
 * first and last tests build a bare GridSystem in their own world, with no cells laid out.
 */
#include "Scripts/Building/Grid/GridSystem.h"

#include <gtest/gtest.h>

#include <climits>
#include <unordered_set>

#include "support/TestWorld.h"

using Grid::GridCellData;
using Grid::GridPosition;
using Grid::GridSystem;

TEST(GridSystemTest, WorldPointToCell) {
  zeve::test::TestWorld world;
  auto& grid = world.Create("Grid").AddComponent<GridSystem>();
  // Columns count leftwards in steps of 0.48 and rows upwards in steps of 0.34, so x -11.04 gives
  // column 23 and y 2.38 gives row 7.
  struct Case {
    zeve::Vector2 world;
    GridPosition cell;
  } cases[] = {
      {{-0.24f, 0.17f}, {0, 0}},  // both quotients are exactly a half: to the even 0
      {{0, 0.85f}, {0, 2}},       // 2.5 -> 2
      {{0, 0.51f}, {0, 2}},       // 1.5 -> 2
      {{-0.72f, 0}, {2, 0}},      // 1.5 -> 2
      {{37.0f, 0.34f}, {0, 1}},   // right of the café: column 0
      {{0, -0.2f}, {0, -1}},      // below the café: no clamping
      {{-11.04f, 2.38f}, {23, 7}},
      {{-1e30f, 1e30f}, {INT_MAX, INT_MAX}},  // clamped, not overflowed
  };
  for (const Case& c : cases)
    EXPECT_EQ(grid.GetGridPosition(c.world), c.cell) << c.world.x << ", " << c.world.y;
}

TEST(GridSystemTest, GridPositionValue) {
  GridPosition a(3, 1), b(5, -2);
  EXPECT_EQ(a + b, GridPosition(8, -1));
  EXPECT_EQ(a - b, GridPosition(-2, 3));
  EXPECT_NE(a, GridPosition(1, 3));
  EXPECT_EQ(a.ToString(), "X = 3 , Y = 1");
  std::unordered_set<GridPosition> set{a, GridPosition(1, 3), a};
  EXPECT_EQ(set.size(), 2u);
}

TEST(GridSystemTest, NearestCellWithoutAPathGraphIsTheFirst) {
  zeve::test::TestWorld world;
  auto& grid = world.Create("Grid").AddComponent<GridSystem>();
  GridCellData near, far, alsoNear;
  near.centerPosition = {-0.48f, 0, 0};
  far.centerPosition = {-4.8f, 0, 0};
  alsoNear.centerPosition = {-0.48f, 0, 0};
  // The farther cell comes first on purpose: picking by straight distance would return near, so
  // getting far back shows that list order decided.
  std::vector<GridCellData*> cells{&far, &near, &alsoNear};

  // Without a path graph every distance is unreachable and the first cell stands.
  EXPECT_EQ(grid.CheckDistance({0, 0, 0}, {1, 1, 0}), INT_MAX);
  EXPECT_EQ(grid.CheckDistance({0, 0, 0}, cells), &far);

  EXPECT_EQ(grid.CheckDistance({0, 0, 0}, std::vector<GridCellData*>{}), nullptr);
}
