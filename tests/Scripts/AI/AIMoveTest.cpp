// Path followers on the café grid: cell registration and hand-over, the old-grid marker, the
// re-sort by row, the water look, movement switched off, the end of a path; facing the camera.
#include <gtest/gtest.h>

#include "Engine/Render/SpriteRenderer.h"
#include "Scripts/AI/AIMove.h"
#include "Scripts/AI/AlwaysFaceToCamera.h"
#include "Scripts/Animation/CharacterAnimation.h"
#include "Scripts/Building/Grid/GridSystem.h"
#include "Scripts/Character/Employee/CharacterWorkBehavior.h"
#include "Scripts/Furniture/SingleInteract/AnimalStableFurniture.h"
#include "Scripts/Tessarets/FurnitureData/AnimalDataSO.h"
#include "support/TestWorld.h"

namespace {
using namespace zeve;
using Grid::GridPosition;

// Plain pointers to objects that the test world creates, so a Walker can be copied freely and
// frees nothing.
struct Walker {
  AIMove* move;
  CharacterAnimation* animation;
  SpriteRenderer* body;
  GameObject* marker;
};

// Lays out a grid of 4 by 3 cells before each test. Walkers are added by the tests themselves
// through Make, so the grid is there before the first of them.
class AIMoveTest : public ::testing::Test, public test::TestWorld {
 protected:
  void SetUp() override {
    grid = &world.Create("Grid").AddComponent<Grid::GridSystem>();
    for (int x = 0; x < 4; ++x)
      for (int y = 0; y < 3; ++y) {
        Grid::GridCellData& cell = grid->gridCellDataDictionary[{x, y}];
        cell.gridPosition = {x, y};
        cell.centerPosition = Grid::GridSystem::GetWorldPosition({x, y});
      }
  }
  // Builds a walker with its body on a child object and its old-grid marker on a separate root
  // object, so the marker does not move along with the walker. Only an employee gets a
  // CharacterWorkBehavior; for a customer that reference stays unset.
  Walker Make(const char* name, GridPosition at, bool employee = false) {
    GameObject& go = world.Create(name);
    // The start position is set before the first world step, so that step already finds the walker
    // on its own cell.
    go.transform().localPosition = Centre(at);
    Walker w{};
    w.move = &go.AddComponent<AIMove>();
    w.animation = &go.AddComponent<CharacterAnimation>();
    w.animation->aiMove = w.move;
    w.body = &world.Create("Body", &go).AddComponent<SpriteRenderer>();
    w.animation->characterSpriteRenderer = w.body;
    w.move->characterAnimation = w.animation;
    w.marker = &world.Create(std::string(name) + "Old");
    w.move->oldGridTransform = w.marker;
    w.move->speed = 2;
    if (employee) w.move->characterWorkBehavior = &go.AddComponent<CharacterWorkBehavior>();
    return w;
  }
  static Vector3 Centre(GridPosition p) { return Grid::GridSystem::GetWorldPosition(p); }
  // SetUp fills the dictionary through this same indexing, so asking for a position outside 4 by 3
  // would add an empty cell and not fail.
  Grid::GridCellData& Cell(GridPosition p) { return grid->gridCellDataDictionary[p]; }
  // Looks for the walker itself in the cell's list, so a second walker on the same cell does not
  // count as a match.
  bool Registered(const Walker& w, GridPosition p) {
    for (auto& r : Cell(p).aiInGrid)
      if (r.get() == w.move) return true;
    return false;
  }
  // Steps until arrival or for 240 steps at most, and reports neither outcome, so callers check
  // the result themselves. The flag is read before the first step: SetDestination has to clear it,
  // or a second walk would not move at all.
  void WalkTo(Walker& w, GridPosition p) {
    w.move->SetDestination(Centre(p));
    for (int i = 0; i < 240 && !w.move->reachedEndOfPath(); ++i) world.Step();
  }

  Grid::GridSystem* grid = nullptr;
};

TEST_F(AIMoveTest, CellHandOverMarkerAndTwoOnOneCell) {
  Walker a = Make("A", {1, 1});
  // B stands still for the whole test. Its answer about sharing a cell changes only because A
  // comes off the cell's list.
  Walker b = Make("B", {1, 1});
  world.Step();
  EXPECT_TRUE(Registered(a, {1, 1}));
  EXPECT_TRUE(a.move->CheckIsHaveTwoAiInGrid());
  EXPECT_TRUE(b.move->CheckIsHaveTwoAiInGrid());
  WalkTo(a, {2, 1});
  EXPECT_FALSE(Registered(a, {1, 1})) << "handed over, not kept twice";
  EXPECT_TRUE(Registered(a, {2, 1}));
  EXPECT_FALSE(a.move->CheckIsHaveTwoAiInGrid());
  EXPECT_FALSE(b.move->CheckIsHaveTwoAiInGrid()) << "after one walked on";
  const Vector3 left = Centre({1, 1});
  EXPECT_FLOAT_EQ(a.marker->transform().position().x, left.x) << "the old-grid marker waits on the cell left";
  EXPECT_FLOAT_EQ(a.marker->transform().position().y, left.y);
}

// Row 0 sorts on Character4 and row 2 on Character2: the layer number falls by as much as the row
// rises.
TEST_F(AIMoveTest, ARowChangeResortsTheLayers) {
  Walker a = Make("A", {1, 0});
  world.Step();
  EXPECT_EQ(a.body->sortingLayerName(), "Character4");
  WalkTo(a, {1, 2});
  EXPECT_EQ(a.body->sortingLayerName(), "Character2");
  EXPECT_EQ(a.move->gridSorting, 2);
}

TEST_F(AIMoveTest, MovementOffFreezesRegistrationMarkerAndLayers) {
  Walker a = Make("A", {0, 0});
  world.Step();
  // Kept as a copy, so it can be compared with the marker's position after the steps below.
  const Vector3 marker = a.marker->transform().position();
  a.move->SetCanMove(false);
  a.move->SetDestination(Centre({3, 2}));
  // The walker now stands on cell (2, 2) with a destination still pending, yet with movement off
  // it stays registered on (0, 0) and keeps the layer of row 0.
  a.move->gameObject().transform().localPosition = Centre({2, 2});  // moved by other code
  world.Step(5);
  EXPECT_TRUE(Registered(a, {0, 0}));
  EXPECT_FALSE(Registered(a, {2, 2}));
  EXPECT_EQ(a.marker->transform().position().x, marker.x);
  EXPECT_EQ(a.body->sortingLayerName(), "Character4");
  EXPECT_EQ(a.move->velocity().Length(), 0.0f);
}

TEST_F(AIMoveTest, APooledCharacterLeavesItsCell) {
  Walker a = Make("A", {1, 1});
  Walker b = Make("B", {1, 1});
  world.Step();
  // No step runs before the two checks below, so deactivating must take the walker off its cell at
  // once. Coming back is different: registration waits for the next step.
  a.move->gameObject().SetActive(false);
  EXPECT_FALSE(Registered(a, {1, 1}));
  EXPECT_FALSE(b.move->CheckIsHaveTwoAiInGrid());
  a.move->gameObject().SetActive(true);
  world.Step();
  EXPECT_TRUE(Registered(a, {1, 1})) << "back from the pool, registered on its first step";
}

TEST_F(AIMoveTest, EndOfPathIsSetOnArrivalAndClearedByANewDestination) {
  Walker a = Make("A", {0, 1});
  int reached = 0;
  // The counter lives on the test's stack and is captured by reference, so it is only valid while
  // this test runs.
  a.move->onTargetReached.Add([&] { ++reached; });
  WalkTo(a, {2, 1});
  // Three more steps standing at the target would show an event that fires again on each frame.
  world.Step(3);
  EXPECT_TRUE(a.move->isEndOfPath);
  EXPECT_EQ(reached, 1) << "once per destination";
  a.move->SetDestination(Centre({3, 1}));
  // Checked before any step, so SetDestination itself clears the flag.
  EXPECT_FALSE(a.move->isEndOfPath);
  world.Step();
  EXPECT_GT(a.move->velocity().Length(), 0.0f);
}

TEST_F(AIMoveTest, LeavingAWaterStableEndsTheWaterLook) {
  Tessarets::FurnitureData::AnimalDataSO water, land;
  water.animalType = Furniture::SingleInteract::AnimalType::Water;
  land.animalType = Furniture::SingleInteract::AnimalType::Walk4;
  auto& pond = world.Create("Pond").AddComponent<Furniture::SingleInteract::AnimalStableFurniture>();
  pond.ChangeFurnitureBaseSo(&water);
  auto& pen = world.Create("Pen").AddComponent<Furniture::SingleInteract::AnimalStableFurniture>();
  pen.ChangeFurnitureBaseSo(&land);
  // Only these two cells have a building. The other cells on the route are bare, so leaving the
  // pond is tried both onto bare ground and, later, into a stable for land animals.
  Cell({1, 1}).building = &pond;
  Cell({3, 1}).building = &pen;
  struct Case {
    GridPosition to;
    // The route enters the pond twice, so the look has to come back after it has been cleared, and
    // it leaves once along the row and once across rows.
    bool wading;
  } route[] = {{{1, 1}, true}, {{2, 1}, false}, {{1, 1}, true}, {{1, 2}, false}, {{3, 1}, false}};
  Walker e = Make("Employee", {0, 1}, true);
  Walker c = Make("Customer", {0, 1});
  for (const Case& step : route) {
    WalkTo(e, step.to);
    EXPECT_EQ(e.move->characterWorkBehavior->isWalkInWater, step.wading) << step.to.x << "," << step.to.y;
  }
  WalkTo(c, {1, 1});  // a customer has no water look and is not asked for one
  EXPECT_TRUE(Registered(c, {1, 1}));
}

// With yAxisOnly the object keeps its own x and z and takes only the camera's y: (10, 0, 5) under
// a camera at 30 gives (10, 30, 5), or 30 + 180 = 210 with the half turn. Without it the camera's
// whole rotation is taken over, so a roll of 20 under the half turn becomes 360 - 20 = 340.
TEST(AlwaysFaceToCamera, RotationsUnderACamera) {
  struct Case {
    Vector3 object, camera;
    bool yAxisOnly, rotate180;
    Vector3 want;
  } cases[] = {
      {{10, 0, 5}, {0, 30, 0}, true, true, {10, 210, 5}},
      {{10, 0, 5}, {0, 30, 0}, true, false, {10, 30, 5}},
      {{10, 0, 5}, {0, 30, 0}, false, false, {0, 30, 0}},
      {{0, 0, 0}, {0, 30, 0}, false, true, {0, 210, 0}},
      {{0, 0, 0}, {0, 0, 20}, false, true, {0, 180, 340}},  // half a turn about up mirrors the roll
  };
  for (const Case& c : cases) {
    Vector3 got = AlwaysFaceToCamera::Facing(c.object, c.camera, c.yAxisOnly, c.rotate180);
    // Angles are compared as plain numbers, so a result of -20 would not pass for 340.
    EXPECT_NEAR(got.x, c.want.x, 1e-2f) << c.yAxisOnly << c.rotate180;
    EXPECT_NEAR(got.y, c.want.y, 1e-2f) << c.yAxisOnly << c.rotate180;
    EXPECT_NEAR(got.z, c.want.z, 1e-2f) << c.yAxisOnly << c.rotate180;
  }
}

}  // namespace
