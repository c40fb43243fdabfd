// The path agent: constant-speed steps along the grid path, following a moving target, its
// reached report, standing still when switched off or when no path leads there.
#include <gtest/gtest.h>

#include "Engine/Path/PathAgent.h"
#include "Engine/Path/Pathfinder.h"
#include "support/TestWorld.h"

namespace {
using namespace zeve;
using zeve::Path::PathAgent;

// A 6 x 3 floor with a wall across x = 2 except at its top row.
class Floor : public Path::WalkabilitySource {
 public:
  // Tested at node centres, this blocks (2.5, 0.5) and (2.5, 1.5) and leaves (2.5, 2.5) as the
  // only way across.
  bool IsWalkable(Vector3 p) const override { return !(p.x > 2 && p.x < 3 && p.y < 2); }
};

class PathAgentTest : public ::testing::Test, public test::TestWorld {
 protected:
  void SetUp() override {
    pf = &world.Create("Path").AddComponent<Path::Pathfinder>();
    pf->width = 6;
    pf->depth = 3;
    pf->center = {3, 1.5f, 0};
    world.Step();
    pf->SetWalkabilitySource(&floor);
    pf->Scan();
    agent = &world.Create("Agent").AddComponent<PathAgent>();
    agent->transform().localPosition = {0.5f, 0.5f, 0};
  }
  Floor floor;
  Path::Pathfinder* pf = nullptr;
  PathAgent* agent = nullptr;
};

TEST_F(PathAgentTest, WalksAroundTheWallAtConstantSpeed) {
  agent->speed = 3;
  agent->SetDestination({4.5f, 0.5f, 0});
  int reached = 0;
  agent->onTargetReached.Add([&] { ++reached; });
  float travelled = 0;
  Vector3 last = agent->transform().position();
  int frames = 0;
  // The frame limit ends the loop if the agent never arrives; the check after it then fails.
  for (; frames < 600 && !agent->reachedEndOfPath(); ++frames) {
    world.Step();
    const Vector3 now = agent->transform().position();
    // The 0.05 margins let the path brush the wall's edges without counting as a crossing.
    EXPECT_FALSE(now.x > 2.05f && now.x < 2.95f && now.y < 1.95f) << "walked through the wall at " << now.x << "," << now.y;
    travelled += Vector3::Distance(now, last);
    last = now;
    // The arriving frame is left out, as the agent may have less than a full step to go.
    if (!agent->reachedEndOfPath()) {
      EXPECT_NEAR(agent->velocity().Length(), 3.0f, 1e-3f) << frames;
    }
  }
  EXPECT_TRUE(agent->reachedEndOfPath());
  EXPECT_NEAR(travelled, 8.0f, 0.05f) << "up two, across four, down two";
  // Further frames show that the report is not raised again while the agent rests at its goal.
  world.Step(3);
  EXPECT_EQ(reached, 1);
  EXPECT_EQ(agent->velocity().Length(), 0.0f);
}

TEST_F(PathAgentTest, FollowsAMovingTargetAndRepathsWhenItChangesCell) {
  GameObject& marker = world.Create("Marker");
  marker.transform().localPosition = {1.5f, 0.5f, 0};
  agent->speed = 2;
  agent->SetTarget(&marker);
  world.Step(40);
  EXPECT_TRUE(agent->reachedEndOfPath());
  marker.transform().localPosition = {1.5f, 2.5f, 0};  // another cell
  // One frame is enough for the move to be noticed and the agent to count as on its way again.
  world.Step();
  EXPECT_FALSE(agent->reachedEndOfPath());
  world.Step(60);
  EXPECT_NEAR(agent->transform().position().y, 2.5f, 1e-4f);
}

TEST_F(PathAgentTest, StandsStillWhenSwitchedOffOrUnreachable) {
  agent->SetCanMove(false);
  agent->SetDestination({1.5f, 0.5f, 0});
  world.Step(10);
  EXPECT_EQ(agent->transform().position().x, 0.5f);
  // The destination given while movement was off is kept, so the agent sets out without being told
  // again.
  agent->SetCanMove(true);
  world.Step(90);
  EXPECT_TRUE(agent->reachedEndOfPath());
  LogCapture log;
  pf->SetWalkabilitySource(nullptr);
  struct Island : Path::WalkabilitySource {
    bool IsWalkable(Vector3 p) const override { return p.x < 2 || p.x > 3; }  // a wall all the way up
  } island;
  pf->SetWalkabilitySource(&island);
  pf->Scan();
  // This cell is walkable itself, but column 2 is now blocked in all three rows, which cuts it off
  // from the agent's side.
  agent->SetDestination({4.5f, 0.5f, 0});
  world.Step(30);
  EXPECT_LT(agent->transform().position().x, 2.0f);
  EXPECT_FALSE(agent->reachedEndOfPath());
  // Thirty frames pass without a path, yet the log gets a single line.
  EXPECT_EQ(log.Count("finds no path"), 1) << "said once per destination";
  // island dies with this test body while the pathfinder lives on in the fixture, so the pointer
  // is taken back.
  pf->SetWalkabilitySource(nullptr);
}

}  // namespace
