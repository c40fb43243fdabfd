/*
 * Runs the employee's work methods and graph tasks one at a time in a small test café and checks
 * what each leaves behind: food and picture in hand, timer state, reserved furniture, the order's
 * employee. A test enters an employee, places it on a cell, spawns furniture and then either calls
 * the employee directly or runs a task through TaskRun, which binds it on a blackboard of its own.
 * Results are mostly read back from the employee, above all from reserveWork, which some tasks
 * fill and others need beforehand. Frames pass through Step, so the number of steps is part of
 * what is checked.
 */
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "Engine/Render/SpriteRenderer.h"
#include "Scripts/AI/MovementPoint.h"
#include "Scripts/Character/Employee/InteractTimer.h"
#include "Scripts/Animation/CharacterAnimation.h"
#include "Scripts/Furniture/SingleInteract/TableFurniture.h"
#include "Scripts/WorkInRestaurant/FoodOrder.h"
#include "tests/Scripts/Character/Employee/EmployeeWorld.h"
#include "tests/Scripts/WorkInRestaurant/WorkRecords.h"

using employeetest::EmployeeWorld;
using employeetest::Record;
using employeetest::TaskRun;
using zeve::Graphs::Status;

namespace {

// GoogleTest constructs the fixture anew for each TEST_F, so no employee, furniture or reservation
// carries over between these tests. Rows looped over inside one test do share the world.
class EmployeeWorkTest : public ::testing::Test, public EmployeeWorld {
 protected:
  // Height of the body sprite relative to its parent, so moving the employee across the grid does
  // not change the reading.
  float BodyY(CharacterWorkBehavior& a) {
    return a.characterAnimation->characterSpriteRenderer.Get(*a.characterAnimation)->transform().localPosition.y;
  }
  EmployeeWorld& e = *this;  // the world this fixture is, by its old name
};

// Follows one dish through the whole chain on a single employee. The rows depend on their order:
// each starts with the hands as the row before left them.
TEST_F(EmployeeWorkTest, EachHandOverLeavesTheHandsAsItShouldAndBounces) {
  CharacterWorkBehavior& a = e.Enter(Record(0));
  MenuData* toast = kitchenchain::A<MenuData>("Toast");
  FoodOrder order(1, toast, nullptr, nullptr);
  const zeve::Sprite* pic = buildingtest::Pic("EggPic");
  // What foodInHand must be after a step: null, the toast, or whatever it was before. Keep matters
  // around preparation: SendIngredientFood clears the picture but the toast stays in hand, and
  // CollectPreparationFood then brings a picture back for that same toast.
  enum Hands { Empty, Dish, Keep };
  struct Case {
    const char* step;
    std::function<void()> run;
    Hands hands;
    const zeve::Sprite* picture;
    bool up;
  } cases[] = {
      {"CollectIngredientFood", [&] { a.CollectIngredientFood(order, pic); }, Dish, pic, true},
      {"SendIngredientFood", [&] { a.SendIngredientFood(); }, Keep, nullptr, false},
      {"CollectPreparationFood", [&] { a.CollectPreparationFood(pic); }, Keep, pic, true},
      {"SendPreparationFood", [&] { a.SendPreparationFood(); }, Empty, nullptr, false},
      {"CollectCookFood", [&] { a.CollectCookFood(order); }, Dish, toast->foodSprite, true},
      {"SendFoodToFoodDeliver", [&] { a.SendFoodToFoodDeliver(); }, Empty, nullptr, false},
      {"CollectFoodFromFoodDeliver", [&] { a.CollectFoodFromFoodDeliver(order); }, Dish, toast->foodSprite, true},
      {"ServeFood", [&] { a.ServeFood(); }, Empty, nullptr, false},
      {"CollectDish", [&] { a.CollectDish(toast); }, Dish, toast->dishSprite, true},
      {"SendToDishDeliver", [&] { a.SendToDishDeliver(); }, Empty, nullptr, false},
  };
  for (const Case& c : cases) {
    // Read before the step runs, since a Keep row compares against the value the step might
    // overwrite.
    const MenuData* before = a.foodInHand;
    c.run();
    const MenuData* want = c.hands == Empty ? nullptr : c.hands == Dish ? toast : before;
    EXPECT_EQ(a.foodInHand, want) << c.step;
    EXPECT_EQ(a.spriteInHand, c.picture) << c.step;
    // Two frames in, the bounce is still under way: taking something stretches the employee above
    // 1, giving it away squashes it below 1. The 30 further frames let the scale settle, so the
    // next row's bounce starts from rest.
    e.w.world.Step(2);
    const float y = a.transform().localScale.y;
    EXPECT_TRUE(c.up ? y > 1.0f : y < 1.0f) << c.step << " scale " << y;
    e.w.world.Step(30);
    EXPECT_NEAR(a.transform().localScale.y, 1.0f, 1e-3) << c.step;
  }
}

TEST_F(EmployeeWorkTest, AZeroLengthInteractionEndsOnTheNextFrame) {
  CharacterWorkBehavior& a = e.Enter(Record(0));
  a.SetInteractTime(0);
  EXPECT_TRUE(a.Timer().isTiming);
  e.w.world.Step();
  EXPECT_FALSE(a.Timer().isTiming);
}

// Wading lowers the body by 0.08, and going back to the pool must undo exactly that. The second
// employee never wades: if the lift were applied without looking at isWalkInWater, its body would
// end at dry + 0.08.
TEST_F(EmployeeWorkTest, LeavingRestoresAWadersLookAndLeavesADryOneAsItWas) {
  CharacterWorkBehavior& wet = e.Enter(Record(0));
  const float dry = BodyY(wet);
  wet.OpenWalkInWater();
  EXPECT_NEAR(BodyY(wet), dry - 0.08f, 1e-5);
  wet.ReturnToPool(false);
  EXPECT_FALSE(wet.isWalkInWater);
  EXPECT_NEAR(BodyY(wet), dry, 1e-5);
  CharacterWorkBehavior& again = e.Enter(Record(1));
  again.ReturnToPool(false);
  EXPECT_NEAR(BodyY(again), dry, 1e-5) << "a dry employee is not lifted";
}

TEST_F(EmployeeWorkTest, TheReservePatternWaitsEndsForAWorkerAndReservesACell) {
  CharacterWorkBehavior& a = e.Enter(Record(0, EmployeeJob::Cook));
  e.Place(a, 3, 1);
  auto& fridge = e.Fridge(3, 3);
  struct Case {
    const char* name;
    bool piece, working;
    Status status;
    bool reserved;
  } cases[] = {{"nothing to reserve", false, false, Status::Running, false},
               {"already working", true, true, Status::Failure, false},
               {"a free cell", true, false, Status::Success, true}};
  // The reserving row has to stay last. Nothing here frees the fridge's cell again, so a row after
  // it would still find the employee in workerArray.
  for (const Case& c : cases) {
    a.reserveWork = c.piece ? &fridge : nullptr;
    a.isWorking = c.working;
    TaskRun task("SetPositionToAnimalStable", a);  // the pattern on the piece already named
    EXPECT_EQ(task.Execute(), c.status) << c.name;
    bool held = false;
    // The task may pick whichever worker slot it likes, so the whole array is searched for this
    // employee.
    for (const auto& slot : fridge.workerArray) held = held || slot.characterWork.get() == &a;
    EXPECT_EQ(held, c.reserved) << c.name;
    // A reservation must also move the walking target: the marker has to stand on the cell written
    // to targetGridPosition, with z exactly 0.
    if (c.reserved) {
      const zeve::Vector3 marker = a.movementPoint->target.Get(*a.movementPoint)->transform().position();
      const zeve::Vector3 cell = Grid::GridSystem::GetWorldPosition(a.targetGridPosition);
      EXPECT_NEAR(marker.x, cell.x, 1e-4) << c.name;
      EXPECT_NEAR(marker.y, cell.y, 1e-4) << c.name;
      EXPECT_EQ(marker.z, 0.f);
    }
  }
}

TEST_F(EmployeeWorkTest, TwoDishReturnsAtTheSameDistanceGiveTheOneListedFirst) {
  CharacterWorkBehavior& a = e.Enter(Record(0));
  // Column 5 is midway between the dish returns at 3 and 7, so both are equally far and only their
  // order can decide.
  e.Place(a, 5, 1);
  auto& left = e.DishReturn(3, 3);
  e.DishReturn(7, 3);
  TaskRun task("SetPositionToAvailableDishDeliver", a, "characterWorkBehaviour");
  task.Execute();
  EXPECT_EQ(a.reserveWork.get(), &left);
}

TEST_F(EmployeeWorkTest, TasksWithoutAFetchEntryOrServingOrderFailCleanly) {
  CharacterWorkBehavior& a = e.Enter(Record(0, EmployeeJob::Cook));
  struct Case {
    const char* task;
    // The tasks spell this input differently, some with "our" and some with "or", so each row
    // names the one its task binds.
    const char* field;
  } actions[] = {{"SetPositionToCookingCounterPrepareIngredient", "characterWorkBehaviour"},
                 {"SetPositionToAvailablePreparationCounter", "characterWorkBehavior"},
                 {"SetPositionToServeFoodTable", "characterWorkBehaviour"}};
  for (const Case& c : actions) {
    TaskRun task(c.task, a, c.field);
    EXPECT_EQ(task.Execute(), Status::Failure) << c.task;
    // A failing task must not leave a half-made reservation; the employee is shared, so one would
    // also show up in the rows that follow.
    EXPECT_FALSE(a.reserveWork) << c.task;
  }
  const Case conditions[] = {{"IsIngredientNeedToProcess", "characterWorkBehavior"},
                             {"IsHaveAvailablePreparationCounter", "characterWorkBehavior"},
                             {"IsHaveCanGoCookingCounter", "characterWorkBehavior"},
                             {"IsHaveServeFoodTable", "characterWorkBehaviour"}};
  for (const Case& c : conditions) EXPECT_FALSE(TaskRun(c.task, a, c.field).Check()) << c.task;
}

// The task succeeds either way, so the result is carried by the flag alone. Each TaskRun declares
// its own flag as false, which means the true at the end can only come from the second run.
TEST_F(EmployeeWorkTest, ReserveToInteractReportsWhetherACellWasTaken) {
  CharacterWorkBehavior& a = e.Enter(Record(0, EmployeeJob::Cook));
  e.Place(a, 3, 1);
  auto& fridge = e.Fridge(3, 3);
  TaskRun none("ReserveToInteract", a, "characterWorkBehaviour");
  EXPECT_EQ(none.Execute(), Status::Success);
  EXPECT_FALSE(none.Flag());
  a.reserveWork = &fridge;
  TaskRun some("ReserveToInteract", a, "characterWorkBehaviour");
  EXPECT_EQ(some.Execute(), Status::Success);
  EXPECT_TRUE(some.Flag());
}

// Dishes to clear are taken only from tables in the zone the waiter stands in, even when a table
// of another zone is nearer; whether any dish waits at all looks at every zone.
TEST(EmployeeZoneFilterTest, ADishIsClearedOnlyInTheWaitersOwnZone) {
  using Furniture::SingleInteract::TableFurniture;
  // The tables stand at columns 2 and 11. In the first row the waiter at 9 is 7 columns from the
  // diner table and 2 from the kitchen one, yet must take the one at 2.
  struct Case {
    const char* name;
    int waiterX;
    bool dinerDish, kitchenDish;
    bool canCollect;
    int chosenX;  // the table reserved, -1 for none
  } cases[] = {{"diner waiter passes the nearer kitchen table", 9, true, true, true, 2},
               {"diner waiter, dish only in the kitchen", 9, false, true, false, -1},
               {"kitchen waiter, dish in the kitchen", 12, false, true, true, 11},
               {"kitchen waiter, dish only in the diner", 12, true, false, false, -1}};
  for (const Case& c : cases) {
    // A new world for each row keeps the dishes and tables of the previous row out of the list.
    EmployeeWorld e;
    CharacterWorkBehavior& a = e.Enter(Record(0));
    e.Place(a, c.waiterX, 1);
    auto* diner = dynamic_cast<TableFurniture*>(e.w.Spawn("Table", "101_Table_Test", 2, 1));
    auto* kitchen = dynamic_cast<TableFurniture*>(e.w.Spawn("Table", "101_Table_Test", 11, 1));
    ASSERT_TRUE(diner && kitchen);
    e.w.path->Scan();
    if (c.dinerDish) e.board->readyCollectDishList.push_back(worktest::NewFoodOrder(1, nullptr, nullptr, diner));
    if (c.kitchenDish) e.board->readyCollectDishList.push_back(worktest::NewFoodOrder(2, nullptr, nullptr, kitchen));
    {  // the board's own condition binds no employee
      // TaskRun would bind an employee input, so this condition is made straight from the registry
      // and run on an empty blackboard. It holds in every row because each row has at least one
      // dish.
      zeve::Graphs::Blackboard blackboard;
      auto any = zeve::Graphs::TaskRegistry::Find("IsHaveDishOnTable")->make();
      zeve::Graphs::TaskContext ctx{blackboard, a.gameObject()};
      EXPECT_TRUE(static_cast<zeve::Graphs::ConditionTask&>(*any).OnCheck(ctx)) << c.name;
    }
    EXPECT_EQ(TaskRun("IsCanCollectDish", a, "characterWorkBehaviour").Check(), c.canCollect) << c.name;
    TaskRun("SetPositionToDishOnTable", a, "characterWorkBehaviour").Execute();
    // A chosenX of -1 matches neither table and gives null: the task must then reserve nothing.
    Furniture::BaseClass::InteractFurnitureBase* expected = c.chosenX == 2 ? diner : c.chosenX == 11 ? kitchen : nullptr;
    EXPECT_EQ(a.reserveWork.get(), expected) << c.name;
  }
}

// The dish to clear: the nearest table among the dishes nobody clears yet, the earlier listed on
// equal distance; the order reserved is that table's first such dish.
TEST(EmployeeDishOnTableTest, TheNearestTableFirstOnTiesAndItsFirstFreeDish) {
  using Furniture::SingleInteract::TableFurniture;
  struct Dish {
    int tableX;
    bool held;  // already being cleared by another waiter
  };
  struct Case {
    const char* name;
    int waiterX;
    std::vector<Dish> dishes;  // readyCollectDishList, in order
    int chosenX;
    // Index into the whole dishes list, not among one table's dishes. In the third row dish 0 is
    // held, so of the two tables 3 columns away the one at 8 is listed first among the free
    // dishes, giving index 1.
    size_t chosenDish;
  } cases[] = {{"equal distance: the table listed first", 5, {{8, false}, {2, false}}, 8, 0},
               {"equal distance, listed the other way", 5, {{2, false}, {8, false}}, 2, 0},
               {"a dish being cleared is passed over", 5, {{2, true}, {8, false}, {2, false}}, 8, 1},
               {"the nearer table's first dish, not the list's", 3, {{8, false}, {2, false}, {2, false}}, 2, 1}};
  for (const Case& c : cases) {
    EmployeeWorld e;
    CharacterWorkBehavior& a = e.Enter(Record(0));
    CharacterWorkBehavior& other = e.Enter(Record(1));
    e.Place(a, c.waiterX, 1);
    e.Place(other, 5, 2);
    std::map<int, TableFurniture*> tables;
    // Table 2 is always spawned before table 8, so the first row, which expects 8, shows that the
    // order of the dish list breaks the tie and not the order of spawning.
    for (int x : {2, 8}) tables[x] = dynamic_cast<TableFurniture*>(e.w.Spawn("Table", "101_Table_Test", x, 1));
    ASSERT_TRUE(tables[2] && tables[8]);
    e.w.path->Scan();
    for (auto& [x, table] : tables) {
      table->UpdateInteractGrid();  // reachable from the door now
      table->leftFoodOnTable.menu = kitchenchain::A<MenuData>("Toast");  // eaten up, waiting to be cleared
    }
    a.taskIndex = TaskType::CollectDish;
    std::vector<FoodOrderRef> orders;
    for (const Dish& d : c.dishes) {
      // Numbers run from 1, as the size is read before the push. The board gets a ref to the same
      // order, which is how the employee set by the task can be read through this vector
      // afterwards.
      orders.push_back(worktest::NewFoodOrder(static_cast<int>(orders.size()) + 1, nullptr, nullptr, tables[d.tableX]));
      if (d.held) orders.back()->SetEmployee(&other);
      e.board->readyCollectDishList.push_back(orders.back());
    }
    TaskRun("SetPositionToDishOnTable", a, "characterWorkBehaviour").Execute();
    EXPECT_EQ(a.reserveWork.get(), tables[c.chosenX]) << c.name;
    for (size_t i = 0; i < orders.size(); ++i) {
      // Held dishes already have the other waiter as their employee. Among the free ones exactly
      // the chosen dish may get this waiter, so a task that claimed every dish on the table would
      // fail here.
      if (c.dishes[i].held) continue;
      EXPECT_EQ(orders[i]->employee.get() == &a, i == c.chosenDish) << c.name << ", dish " << i;
    }
  }
}

}  // namespace
