/*
 * Runs single behaviour-graph tasks against hand-built objects and checks the status they return
 * and the fields they change. RunOn is the shared path: it wraps one task in a fresh graph, binds
 * the given components as blackboard objects and ticks once. Because no graph outlives its call,
 * whatever one task leaves for the next, such as a cleared end flag, has to sit in the components
 * of the test's world. Value-parameterized suites cover the distance, facing and stable checks;
 * the plain tests run sequences in which the order of calls matters.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Engine/Core/Random.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Scripts/AI/AIAnimalMove.h"
#include "Scripts/AI/AIMove.h"
#include "Scripts/Animation/CharacterAnimation.h"
#include "Scripts/Building/Grid/GridSystem.h"
#include "Scripts/Character/Employee/CharacterWorkBehavior.h"
#include "Scripts/Character/Employee/EmployeeStatus.h"
#include "Scripts/DailyTotalSummary/TimeCircleManager.h"
#include "Scripts/Farm/AnimalWalkAnimation.h"
#include "Scripts/Farm/AnimalWaterAnimation.h"
#include "Scripts/Furniture/SingleInteract/AnimalStableFurniture.h"
#include "Scripts/Tessarets/FoodData/MenuData.h"
#include "support/GraphHarness.h"
#include "support/TestWorld.h"

namespace zeve::test {
namespace {
using Furniture::SingleInteract::AnimalStableFurniture;
using Furniture::SingleInteract::AnimalState;
using Graphs::Status;
using nlohmann::json;

// Runs one task whose object inputs name the variables given, set to the given objects.
Status RunOn(GameObject& owner, const char* task, std::vector<std::pair<const char*, Object*>> objects,
             json settings = json::object(), json inputs = json::object()) {
  // Each object name serves twice, as the graph variable declared here and as the task input that
  // refers to it, so callers must pass the task's own input name. An entry in objects replaces an
  // input of the same name.
  json vars = json::array();
  for (auto& [name, object] : objects) {
    vars.push_back({{"name", name}, {"type", "object"}});
    inputs[name] = {{"var", name}};
  }
  GraphHarness graph(owner, GraphHarness::OneTask({{"task", task}, {"inputs", inputs}, {"settings", settings}}, vars));
  EXPECT_TRUE(graph.ok()) << (graph.errors.empty() ? task : graph.errors[0].Text());
  // A graph with errors has already been reported by the EXPECT above; returning here keeps the
  // tick from running on it. A test that expects Failure therefore still fails when its graph did
  // not build.
  if (!graph.ok()) return Status::Failure;
  // The variables only have names and types until now, so the objects must be set before the tick
  // that reads them.
  for (auto& [name, object] : objects) graph.blackboard.SetObject(name, object);
  // One tick only: a task that needs longer comes back as Running, which matches neither result
  // the tests compare with.
  return graph.Tick();
}

struct DistanceCase {
  Vector3 offset;
  bool animalAtTarget;  // strictly below 0.01 in x and y
  bool atTargetGrid;    // at most 0.01 in x, y and z
};

class AtTargetTest : public ::testing::TestWithParam<DistanceCase>, public TestWorld {};

TEST_P(AtTargetTest, StrictFlatForAnimalsInclusiveWithDepthForCharacters) {
  const DistanceCase& c = GetParam();
  GameObject& animalObject = world.Create("Animal");
  GameObject& target = world.Create("Target");
  target.transform().localPosition = c.offset;  // from the origin, so 0.01 stays exactly 0.01
  auto& animal = animalObject.AddComponent<AnimalWalkAnimation>();
  animal.target = &target;
  const Status expectAnimal = c.animalAtTarget ? Status::Success : Status::Failure;
  const Status expectGrid = c.atTargetGrid ? Status::Success : Status::Failure;
  EXPECT_EQ(RunOn(animalObject, "AnimalIsAtTarget", {{"animalWalkAnimation", &animal}}), expectAnimal);
  EXPECT_EQ(RunOn(animalObject, "IsAtTargetGrid", {{"thisTransform", &animalObject}, {"targetTransform", &target}}),
            expectGrid);
}

INSTANTIATE_TEST_SUITE_P(Distances, AtTargetTest,
                         ::testing::Values(DistanceCase{{0, 0, 0}, true, true},
                                           DistanceCase{{0.01f, 0, 0}, false, true},
                                           DistanceCase{{0, -0.01f, 0}, false, true},
                                           DistanceCase{{0.0099f, 0, 0}, true, true},
                                           DistanceCase{{0, 0, 0.5f}, true, false},
                                           DistanceCase{{0.008f, 0.008f, 0}, false, false},
                                           DistanceCase{{0.02f, 0, 0}, false, false}));

struct FacingCase {
  float targetX;
  bool flippedBefore;
  bool flippedAfter;
};

class AnimalChangeFacingTest : public ::testing::TestWithParam<FacingCase>, public TestWorld {};

// An unflipped sprite looks right: a target at x -1 sets flipX, one at 1 clears it, and one at 0
// leaves either value as it was. The target's height of 2 plays no part in the result.
TEST_P(AnimalChangeFacingTest, FacesTheTargetAndKeepsTheFacingWhenLevel) {
  const FacingCase& c = GetParam();
  GameObject& animalObject = world.Create("Animal");
  GameObject& target = world.Create("Target");
  target.transform().localPosition = {c.targetX, 2, 0};
  auto& animal = animalObject.AddComponent<AnimalWalkAnimation>();
  auto& sprite = animalObject.AddComponent<SpriteRenderer>();
  sprite.flipX = c.flippedBefore;
  animal.target = &target;
  animal.animalSprite = &sprite;
  EXPECT_EQ(RunOn(animalObject, "AnimalChangeFacing", {{"animalWalkAnimation", &animal}}), Status::Success);
  EXPECT_EQ(sprite.flipX, c.flippedAfter);
}

INSTANTIATE_TEST_SUITE_P(Targets, AnimalChangeFacingTest,
                         ::testing::Values(FacingCase{-1, false, true}, FacingCase{1, true, false},
                                           FacingCase{0, true, true}, FacingCase{0, false, false}));

// settings names the state to compare with for AnimalStateCheck; the AnimalWater tasks have their
// question built in and get an empty object.
struct StableCase {
  AnimalState state;
  const char* task;
  json settings;
  bool expected;
};

class StableStateTest : public ::testing::TestWithParam<StableCase>, public TestWorld {};

TEST_P(StableStateTest, ReadsTheStable) {
  const StableCase& c = GetParam();
  auto& stable = world.Create("Stable").AddComponent<AnimalStableFurniture>();
  stable.animalState = c.state;
  GameObject& animalObject = world.Create("Animal");
  auto& walk = animalObject.AddComponent<AnimalWalkAnimation>();
  auto& water = animalObject.AddComponent<AnimalWaterAnimation>();
  walk.animalStableFurniture = &stable;
  water.animalStableFurniture = &stable;
  // The land and water tasks read different components under different input names, so the task
  // name picks which one is bound. Both components point at the same stable, which is where the
  // state is set.
  const bool land = std::string(c.task) == "AnimalStateCheck";
  Status s = land ? RunOn(animalObject, c.task, {{"animalWalkAnimation", &walk}}, c.settings)
                  : RunOn(animalObject, c.task, {{"animalWaterAnimation", &water}}, c.settings);
  EXPECT_EQ(s, c.expected ? Status::Success : Status::Failure) << c.task;
}

INSTANTIATE_TEST_SUITE_P(
    States, StableStateTest,
    ::testing::Values(StableCase{AnimalState::Ready, "AnimalStateCheck", {{"animalState", "Ready"}}, true},
                      StableCase{AnimalState::Hungry, "AnimalStateCheck", {{"animalState", "Growing"}}, false},
                      StableCase{AnimalState::Growing, "AnimalWaterIsGrowing", json::object(), true},
                      StableCase{AnimalState::Ready, "AnimalWaterIsGrowing", json::object(), false},
                      StableCase{AnimalState::Hungry, "AnimalWaterIsHungry", json::object(), true},
                      StableCase{AnimalState::Growing, "AnimalWaterIsHungry", json::object(), false},
                      StableCase{AnimalState::Ready, "AnimalWaterIsReady", json::object(), true},
                      StableCase{AnimalState::Hungry, "AnimalWaterIsReady", json::object(), false},
                      StableCase{AnimalState::Hungry, "AnimalWaterIsHaveJump", json::object(), false}));

TEST(AnimalTasks, PlayingAClipRemembersItAndClearsTheEndFlag) {
  TestWorld world;
  GameObject& animalObject = world.Create("Animal");
  auto& walk = animalObject.AddComponent<AnimalWalkAnimation>();
  auto& water = animalObject.AddComponent<AnimalWaterAnimation>();
  // Both flags start true so that the two checks first succeed and then fail, which shows that
  // playing a clip is what cleared them.
  walk.isAnimationEnd = water.isAnimationEnd = true;
  EXPECT_EQ(RunOn(animalObject, "AnimalIsAnimationEnd", {{"animalWalkAnimation", &walk}}), Status::Success);
  EXPECT_EQ(RunOn(animalObject, "AnimalWaterIsAnimationEnd", {{"animalWaterAnimation", &water}}), Status::Success);
  RunOn(animalObject, "AnimalPlayAnimation", {{"animalWalkAnimation", &walk}}, {{"animation", "Down"}});
  RunOn(animalObject, "AnimalWaterPlayAnimation", {{"animalWaterAnimation", &water}}, {{"animation", "HungryMove"}});
  EXPECT_EQ(walk.animalWalkAnimation, AnimalWalk::Down);
  EXPECT_EQ(water.animalWaterAnimation, AnimalWater::HungryMove);
  EXPECT_EQ(RunOn(animalObject, "AnimalIsAnimationEnd", {{"animalWalkAnimation", &walk}}), Status::Failure);
  EXPECT_EQ(RunOn(animalObject, "AnimalWaterIsAnimationEnd", {{"animalWaterAnimation", &water}}), Status::Failure);
  water.isJumpMove = true;
  EXPECT_EQ(RunOn(animalObject, "AnimalWaterIsJumpMove", {{"animalWaterAnimation", &water}}), Status::Success);
  // Fading out runs before fading in, so the last check cannot pass merely on the value that
  // isFadedIn started with.
  RunOn(animalObject, "AnimalWaterFade", {{"animalWaterAnimation", &water}}, {{"isFadeIn", false}});
  EXPECT_FALSE(water.isFadedIn);
  RunOn(animalObject, "AnimalWaterFade", {{"animalWaterAnimation", &water}}, {{"isFadeIn", true}});
  EXPECT_TRUE(water.isFadedIn);
}

TEST(AnimalTasks, ANewWalkTargetLiesWithinAQuarterCellOfTheStable) {
  TestWorld world;
  auto& stable = world.Create("Stable").AddComponent<AnimalStableFurniture>();
  stable.currentGridPosition = Grid::GridPosition{3, 1};
  GameObject& animalObject = world.Create("Animal");
  GameObject& target = world.Create("Target");
  auto& walk = animalObject.AddComponent<AnimalWalkAnimation>();
  walk.animalStableFurniture = &stable;
  walk.target = &target;
  // The task's spread and the bounds below use this same size, so it has to be set before the
  // first run.
  walk.gridSize = Grid::GridSystem::GetCellSize();
  const Vector3 centre = Grid::GridSystem::GetWorldPosition({3, 1});
  Vector2 low{1e9f, 1e9f}, high{-1e9f, -1e9f};
  for (int i = 0; i < 200; ++i) {
    // Depth 5 is put back before every draw, so the check for z 0 below shows that the task writes
    // the depth itself and does not keep the old one.
    target.transform().localPosition = {0, 0, 5};
    RunOn(animalObject, "AnimalRandomPositionToWalk", {{"animalWalkAnimation", &walk}});
    const Vector3 p = target.transform().position() - centre;
    // A quarter cell to each side of the centre makes a square half a cell wide. The 1e-5 allows
    // for rounding when the centre is subtracted.
    ASSERT_LE(std::fabs(p.x), walk.gridSize.x / 4 + 1e-5f);
    ASSERT_LE(std::fabs(p.y), walk.gridSize.y / 4 + 1e-5f);
    // Adding the centre's depth undoes the subtraction, so this compares the target's world depth
    // with 0.
    ASSERT_EQ(p.z + centre.z, 0);
    low = {std::min(low.x, p.x), std::min(low.y, p.y)};
    high = {std::max(high.x, p.x), std::max(high.y, p.y)};
  }
  // The allowed width is half a cell, so 200 draws must spread over more than half of it. A task
  // that returned the centre each time would pass the bounds above but fail here.
  EXPECT_GT(high.x - low.x, walk.gridSize.x / 4) << "the draw covers the square, not one point";
  EXPECT_GT(high.y - low.y, walk.gridSize.y / 4);
}

TEST(MoveTasks, SwitchThePathFollowerOnAndOff) {
  TestWorld world;
  GameObject& animalObject = world.Create("Animal");
  auto& walk = animalObject.AddComponent<AnimalWalkAnimation>();
  auto& animalMove = animalObject.AddComponent<AIAnimalMove>();
  walk.aiAnimalMove = &animalMove;
  RunOn(animalObject, "AnimalSetCanMove", {{"animalWalkAnimation", &walk}}, {{"value", false}});
  EXPECT_FALSE(animalMove.canMove);
  auto& move = animalObject.AddComponent<AIMove>();
  RunOn(animalObject, "SetMove", {{"aiMove", &move}}, json::object(), {{"isEnable", true}});
  EXPECT_TRUE(move.canMove);
  RunOn(animalObject, "SetMove", {{"aiMove", &move}}, json::object(), {{"isEnable", false}});
  EXPECT_FALSE(move.canMove);
}

TEST(GeneralTasks, TwoFollowersOnOneCellAndNoneOffTheGrid) {
  TestWorld world;
  auto& grid = world.Create("Grid").AddComponent<Grid::GridSystem>();
  Grid::GridCellData& cell = grid.gridCellDataDictionary[{2, 1}];
  cell.gridPosition = {2, 1};
  cell.centerPosition = Grid::GridSystem::GetWorldPosition({2, 1});
  GameObject& a = world.Create("A");
  GameObject& b = world.Create("B");
  a.transform().localPosition = b.transform().localPosition = cell.centerPosition;
  auto& moveA = a.AddComponent<AIMove>();
  auto& moveB = b.AddComponent<AIMove>();
  cell.AddAi(&moveA);
  EXPECT_EQ(RunOn(a, "IsHaveTwoAiInGrid", {{"aiMove", &moveA}}), Status::Failure);
  cell.AddAi(&moveB);
  EXPECT_EQ(RunOn(a, "IsHaveTwoAiInGrid", {{"aiMove", &moveA}}), Status::Success);
  // The cell still lists both followers, so this Failure comes from where A stands: the task looks
  // up the cell by position, and none exists there.
  a.transform().localPosition = {50, 50, 0};
  EXPECT_EQ(RunOn(a, "IsHaveTwoAiInGrid", {{"aiMove", &moveA}}), Status::Failure) << "off the grid";
}

TEST(GeneralTasks, DayPhaseAndCharacterAnimationEnd) {
  TestWorld world;
  GameObject& owner = world.Create("Character");
  // This has to run before the TimeCircleManager is created; the task finds the manager without
  // being given it.
  EXPECT_EQ(RunOn(owner, "CheckTimeType", {}, {{"timeType", "Close"}}), Status::Failure) << "no day cycle";
  auto& time = world.Create("Time").AddComponent<TimeCircleManager>();
  time.timeType = TimeType::Open;
  EXPECT_EQ(RunOn(owner, "CheckTimeType", {}, {{"timeType", "Open"}}), Status::Success);
  EXPECT_EQ(RunOn(owner, "CheckTimeType", {}, {{"timeType", "Preparation"}}), Status::Failure);
  auto& animation = owner.AddComponent<CharacterAnimation>();
  EXPECT_EQ(RunOn(owner, "IsAnimationEnd", {{"characterAnimation", &animation}}), Status::Failure);
  animation.isAnimationEnd = true;
  EXPECT_EQ(RunOn(owner, "IsAnimationEnd", {{"characterAnimation", &animation}}), Status::Success);
}

TEST(EmployeeChecks, JobTaskHandsAndWork) {
  TestWorld world;
  GameObject& owner = world.Create("Employee");
  auto& work = owner.AddComponent<CharacterWorkBehavior>();
  auto& status = owner.AddComponent<EmployeeStatus>();
  work.status = &status;
  status.employeeJob = EmployeeJob::Cook;
  work.taskIndex = TaskType::CookFood;
  // Only Success counts as true, so Failure and Running both give false. A graph with errors is
  // still reported by RunOn.
  auto run = [&](const char* task, json settings = json::object()) {
    return RunOn(owner, task, {{"characterWorkBehavior", &work}}, settings) == Status::Success;
  };
  EXPECT_TRUE(run("CheckEmployeeJob", {{"employeeJob", "Cook"}}));
  EXPECT_FALSE(run("CheckEmployeeJob", {{"employeeJob", "Waiter"}}));
  EXPECT_TRUE(run("CheckTaskType", {{"taskType", "CookFood"}}));
  EXPECT_FALSE(run("CheckTaskType", {{"taskType", "Free"}}));
  EXPECT_TRUE(run("IsBareHand"));
  MenuData dish;
  work.foodInHand = &dish;
  EXPECT_FALSE(run("IsBareHand"));
  EXPECT_FALSE(work.IsBareHand) << "the answer is remembered";
  EXPECT_FALSE(run("IsWorking"));
  work.isWorking = true;
  EXPECT_TRUE(run("IsWorking"));
}

}  // namespace
}  // namespace zeve::test
