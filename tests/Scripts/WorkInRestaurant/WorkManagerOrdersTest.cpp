// The work board's kitchen side: binding orders to counters, fetch entries, the stage lists
// and the resets.
#include <gtest/gtest.h>

#include <map>
#include <utility>
#include <vector>

#include "Scripts/Furniture/BaseClass/Worker.h"
#include "Scripts/Inventory/MenuManager.h"
#include "Scripts/Save/SaveSystem.h"
#include "tests/Scripts/WorkInRestaurant/WorkBoardWorld.h"
#include "tests/Scripts/WorkInRestaurant/WorkRecords.h"

namespace {
using Furniture::MultiInteract::CookingCounterFurniture;
using worktest::A;
using worktest::WorkBoardWorld;

// One row of the binding table: the kitchen to build, the orders to place, and the full result.
// Both results are compared whole, so an extra binding or a lost order fails a row as surely as a
// wrong one.
struct BindingCase {
  const char* name;
  std::vector<std::pair<const char*, const char*>> counters;  // name, station, in registry order
  // These ids only mark a counter as busy. No cooking order is made for them, so such a counter
  // must not turn up in boundFoodOrder.
  std::map<std::string, int> alreadyBound;                   // counters holding an order before
  std::vector<const char*> dishes;                            // ordered in this order
  // Food-order ids count from 1 in the order of dishes, whether or not the order finds a counter.
  std::map<std::string, int> boundFoodOrder;                  // counter -> food-order id it cooks
  std::vector<int> waiting;                                   // food-order ids left waiting
};

TEST(WorkManagerBinding, EachOrderTakesTheFirstFreeCounterOfItsStation) {
  // Traced through the second row: egg 1 takes S1, egg 2 finds no free stove and waits, and bread
  // 3 still goes to O1 past it. That leaves {S1: 1, O1: 3} bound and {2} waiting.
  const BindingCase cases[] = {
      {"two orders, one counter: the newer waits", {{"S1", "Stove"}}, {}, {"FriedEgg", "FriedEgg"}, {{"S1", 1}}, {2}},
      {"a waiting order does not hold up another station",
       {{"S1", "Stove"}, {"O1", "Oven"}},
       {},
       {"FriedEgg", "FriedEgg", "Bread"},
       {{"S1", 1}, {"O1", 3}},
       {2}},
      {"registry order, busy counters skipped",
       {{"S1", "Stove"}, {"S2", "Stove"}, {"S3", "Stove"}},
       {{"S1", 9}},
       {"Omelette", "FriedEgg", "FriedEgg"},
       {{"S2", 1}, {"S3", 2}},
       {3}},
      {"no counter of the station", {{"O1", "Oven"}}, {}, {"FriedEgg"}, {}, {1}},
  };
  for (const BindingCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A new world for each row restarts the ids at 1 and leaves no counters behind from the row
    // before.
    WorkBoardWorld w;
    std::map<std::string, CookingCounterFurniture*> counters;
    int cell = 1;
    // Counters are created in the vector's order, which the "registry order" row depends on. The
    // map sorts by name and serves only to find them again.
    for (auto [name, station] : c.counters) counters[name] = &w.Counter(name, station, cell++);
    // This has to come before the orders: AddOrderFoodList binds at once, so a counter marked busy
    // later would already have taken a dish.
    for (auto [name, id] : c.alreadyBound) counters[name]->cookingOrderIndex = id;
    for (const char* dish : c.dishes) w.board->AddOrderFoodList(A<MenuData>(dish), nullptr, nullptr);

    std::map<std::string, int> bound;
    for (const CookingOrderRef& cooking : w.board->cookingCookingOrderList) {
      CookingCounterFurniture* counter = cooking->cookingCounterFurniture.get();
      ASSERT_NE(counter, nullptr);
      // The counter stores the cooking order's id, not the food order's. The two numberings drift
      // apart as soon as an order waits: in the second row the bread is food order 3 but the
      // second cooking order.
      EXPECT_EQ(counter->cookingOrderIndex, cooking->id) << counter->gameObject().name();
      EXPECT_EQ(cooking->foodOrder->employee.get(), nullptr);
      bound[counter->gameObject().name()] = cooking->foodOrder->id;
    }
    EXPECT_EQ(bound, c.boundFoodOrder);
    std::vector<int> waiting;
    for (const FoodOrderRef& o : w.board->orderFoodOrderList) waiting.push_back(o->id);
    EXPECT_EQ(waiting, c.waiting);
  }
}

// Ids run 1 egg, 2 bread, 3 omelette, 4 egg. The stove takes 1 at once, the bread has no oven, and
// 3 and 4 queue behind the busy stove.
TEST(WorkManagerBinding, AFreedCounterTakesTheOldestOrderOfItsStation) {
  WorkBoardWorld w;
  CookingCounterFurniture& stove = w.Counter("Stove", "Stove", 1);
  for (const char* dish : {"FriedEgg", "Bread", "Omelette", "FriedEgg"}) w.board->AddOrderFoodList(A<MenuData>(dish), nullptr, nullptr);
  ASSERT_EQ(w.board->cookingCookingOrderList.size(), 1u);

  // Still cooking: a counter that has its order takes no other.
  w.board->AddCookingCookingOrderList(&stove);
  EXPECT_EQ(w.board->cookingCookingOrderList.size(), 1u);

  // Cooked: the counter clears its order and reports itself free.
  w.board->cookingCookingOrderList.clear();
  // Zero means free. Emptying the board's list is not enough, because a counter with a non-zero
  // index is passed over even when no cooking order matches it.
  stove.cookingOrderIndex = 0;
  w.board->AddCookingCookingOrderList(&stove);
  ASSERT_EQ(w.board->cookingCookingOrderList.size(), 1u);
  const CookingOrder& next = *w.board->cookingCookingOrderList.front();
  // Cooking ids carry on from the last one given even though the list was emptied, so the second
  // binding is 2 while its food order is 3.
  EXPECT_EQ(next.id, 2);
  EXPECT_EQ(next.foodOrder->id, 3);  // the omelette: the bread belongs to another station
  EXPECT_EQ(stove.cookingOrderIndex, 2);
  std::vector<int> waiting;
  for (const FoodOrderRef& o : w.board->orderFoodOrderList) waiting.push_back(o->id);
  // Taking 3 out of the middle leaves the others in the order they were placed, which is what
  // makes "oldest first" hold for the next free counter.
  EXPECT_EQ(waiting, (std::vector<int>{2, 4}));
}

TEST(WorkManagerCooking, RepeatedIngredientLinesAreFetchedAndDeliveredOneByOne) {
  WorkBoardWorld w;
  w.Counter("Stove", "Stove", 1);
  w.board->AddOrderFoodList(A<MenuData>("Omelette"), nullptr, nullptr);  // egg, butter, egg
  CookingOrder* cooking = w.board->GetCookingOrderById(1);
  ASSERT_NE(cooking, nullptr);

  // Each pair is the ingredient's name and whether it must be processed first. The two eggs have
  // to stay separate entries in recipe order, since each one stands for its own trip.
  std::vector<std::pair<std::string, bool>> fetches;
  for (const SendIngredientRef& s : w.board->collectIngredientList) {
    EXPECT_EQ(s->cookingCookingOrderId, 1);
    fetches.emplace_back(s->ingredientData->name(), s->isNeedProcess);
  }
  EXPECT_EQ(fetches, (std::vector<std::pair<std::string, bool>>{{"Egg", false}, {"Butter", true}, {"Egg", false}}));
  ASSERT_EQ(cooking->ingredientList.size(), 3u);

  // Builds a fresh copy of the flags on each call, so every check sees the state after the latest
  // delivery.
  auto delivered = [&] {
    std::vector<bool> out;
    for (const DeliverIngredient& d : cooking->ingredientList) out.push_back(d.isDeliver);
    return out;
  };
  // One egg ticks only the first egg line still missing; ticking both would let the dish cook an
  // egg short.
  cooking->SendIngredient(A<IngredientData>("Egg"));
  EXPECT_EQ(delivered(), (std::vector<bool>{true, false, false}));
  w.board->CheckIsCanCook(1);
  EXPECT_TRUE(w.board->goToCookList.empty());
  cooking->SendIngredient(A<IngredientData>("Milk"));  // not a line of the dish
  // The first line is already ticked, so this egg falls through to the third. The butter line is
  // met by the processed form, matching its true flag in the fetch list above.
  cooking->SendIngredient(A<IngredientData>("Egg"));
  cooking->SendIngredient(A<ProcessedIngredientData>("Butter"));
  cooking->SendIngredient(A<ProcessedIngredientData>("Butter"));  // no longer missing
  EXPECT_EQ(delivered(), (std::vector<bool>{true, true, true}));

  // Every delivery asks; the dish becomes one cook job, a copy held by nobody.
  cooking->foodOrder->SetEmployee(nullptr);
  w.board->CheckIsCanCook(1);
  w.board->CheckIsCanCook(1);
  ASSERT_EQ(w.board->goToCookList.size(), 1u);
  // The job is a separate record with the same id, so job and cooking order are matched by id;
  // comparing the handles would find no match.
  EXPECT_NE(w.board->goToCookList.front(), cooking->foodOrder);
  EXPECT_EQ(w.board->goToCookList.front()->id, cooking->foodOrder->id);
  // Once the cook carries it away the counter still reports deliveries as done.
  w.board->AddCookList(w.board->goToCookList.front());
  // goToCookList is empty again here, so its being empty cannot be the reason to queue a dish, or
  // the same dish would be cooked twice.
  w.board->CheckIsCanCook(1);
  EXPECT_TRUE(w.board->goToCookList.empty());
  EXPECT_EQ(w.board->cookList.size(), 1u);
}

TEST(WorkManagerStages, AnOrderMovesThroughTheStageListsAsTheSameObject) {
  WorkBoardWorld w;
  auto& waiter = w.Hire("Waiter", EmployeeJob::Waiter, 1);
  // NewFoodOrder makes the record in the live board's store, so the world must exist first. The id
  // 7 is given by hand and does not touch the board's own numbering.
  auto order = worktest::NewFoodOrder(7, A<MenuData>("FriedEgg"), nullptr, nullptr);
  w.board->goToCookList.push_back(order);
  WorkManager& b = *w.board;
  using Step = std::pair<void (WorkManager::*)(const FoodOrderRef&), WorkManager::FoodList*>;
  // The rows are in the order of an order's life, and each row's target is the next row's source.
  // Leaving out or swapping a row breaks the check that the list before is emptied.
  const Step steps[] = {{&WorkManager::AddCookList, &b.cookList},
                        {&WorkManager::AddFoodAtDeliverList, &b.foodAtDeliverList},
                        {&WorkManager::AddServeFoodList, &b.serveFoodList},
                        {&WorkManager::AddOnTableList, &b.onTableList},
                        {&WorkManager::AddReadyCollectDishList, &b.readyCollectDishList},
                        {&WorkManager::AddCollectDishList, &b.collectDishList}};
  WorkManager::FoodList* before = &b.goToCookList;
  for (const auto& [move, to] : steps) {
    // Set again before each move because a move may let go of the employee, as AddOnTableList
    // does.
    order->SetEmployee(&waiter);
    (b.*move)(order);
    EXPECT_TRUE(before->empty());
    ASSERT_EQ(to->size(), 1u);
    // Compares the handles, so a copy that merely carries id 7 would fail.
    EXPECT_EQ(to->front(), order);
    before = to;
  }
  // The lookup searches only the list it is given: order 7 still exists, but in collectDishList.
  EXPECT_EQ(b.GetFoodOrderById(b.onTableList, 7), nullptr);
  // Served: the waiter let go of it on the way.
  b.collectDishList.clear();
  b.serveFoodList.push_back(order);
  order->SetEmployee(&waiter);
  b.AddOnTableList(order);
  EXPECT_FALSE(order->employee);

  // An order that is not in the list before still arrives; nothing else changes.
  auto stray = worktest::NewFoodOrder(8, A<MenuData>("Bread"), nullptr, nullptr);
  b.AddReadyCollectDishList(stray);
  // The one left is order 7. A move that finds nothing to remove must not take another order's
  // entry instead.
  EXPECT_EQ(b.onTableList.size(), 1u);
  EXPECT_EQ(b.readyCollectDishList.back(), stray);
}

// The board frees an order where it leaves the board; a handle kept anywhere (a worker slot, a
// pass) then reads empty, and never the order made next in the same slot.
TEST(WorkManagerStages, AHandleToAServedOrderReadsEmptyOnceItsDishesAreHandedIn) {
  WorkBoardWorld w;
  WorkManager& b = *w.board;
  auto order = worktest::NewFoodOrder(7, A<MenuData>("FriedEgg"), nullptr, nullptr);
  b.readyCollectDishList.push_back(order);
  b.AddCollectDishList(order);
  Furniture::BaseClass::Worker slot;
  slot.reserveFood = order;  // still named by a pass's slot
  ASSERT_TRUE(slot.reserveFood);
  // Leaving this list is what frees the record. The slot's handle does not keep it alive, nor does
  // the local one.
  b.RemoveCollectDishList(order);
  EXPECT_TRUE(b.collectDishList.empty());
  EXPECT_FALSE(slot.reserveFood) << "read after the order was served";
  EXPECT_EQ(slot.reserveFood.get(), nullptr);
  auto next = worktest::NewFoodOrder(8, A<MenuData>("Bread"), nullptr, nullptr);
  // The index can still be read from a handle whose record is gone. Reuse of the slot is the hard
  // case: with equal indexes, only the generation tells the old order from the new.
  EXPECT_EQ(next.handle().index, order.handle().index) << "the slot is taken again";
  EXPECT_FALSE(slot.reserveFood) << "the old handle does not name the new order";
  EXPECT_EQ(next->id, 8);

  // A dish cleared from the table by a click ends its order as well.
  b.readyCollectDishList.push_back(next);
  b.RemoveReadyCollectDishList(next);
  EXPECT_FALSE(next);
}

// A later board (the next test world, a second run) fills the same slots at the same
// generations: a handle kept from a board that is gone must name nothing there.
TEST(WorkManagerStages, AHandleFromABoardThatIsGoneReadsEmptyOnALaterBoard) {
  // Declared outside the block so that both handles outlive the first board.
  FoodOrderRef oldOrder;
  CustomerGroupRef oldGroup;
  {
    WorkBoardWorld first;
    oldOrder = worktest::NewFoodOrder(1, A<MenuData>("FriedEgg"), nullptr, nullptr);
    oldGroup = first.board->NewCustomerGroup();
    ASSERT_TRUE(oldOrder);
    ASSERT_TRUE(oldGroup);
  }
  WorkBoardWorld later;
  auto order = worktest::NewFoodOrder(2, A<MenuData>("Bread"), nullptr, nullptr);
  CustomerGroupRef group = later.board->NewCustomerGroup();
  group->id = 6;
  // These three checks prove the collision is real. Index and generation match those of the old
  // order, so neither can be what makes the old handle read empty; the handle must also tell one
  // board from another.
  ASSERT_EQ(order.handle().index, oldOrder.handle().index);
  ASSERT_EQ(order.handle().generation, oldOrder.handle().generation);
  ASSERT_EQ(group.handle().index, oldGroup.handle().index);
  EXPECT_FALSE(oldOrder) << "an order of the board that is gone";
  EXPECT_EQ(oldOrder.get(), nullptr);
  EXPECT_FALSE(oldGroup) << "a group of the board that is gone";
  EXPECT_EQ(order->id, 2);
  EXPECT_EQ(group->id, 6);
}

TEST(WorkManagerStages, ThePlacedOrderEndsAtItsBindingAndTheCookingCopyWithItsCookingOrder) {
  WorkBoardWorld w;
  WorkManager& b = *w.board;
  w.Counter("Stove", "Stove", 1);
  b.AddOrderFoodList(A<MenuData>("FriedEgg"), nullptr, nullptr);
  ASSERT_EQ(b.cookingCookingOrderList.size(), 1u);
  EXPECT_FALSE(b.newFoodOrder) << "the placed order was bound at once";
  // Both handles are copied, not bound by reference, because the removal below destroys the list
  // entry they come from.
  const CookingOrderRef cooking = b.cookingCookingOrderList.front();
  const FoodOrderRef copy = cooking->foodOrder;
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->id, 1);
  b.RemoveCookingCookingOrderList(cooking->id);
  EXPECT_FALSE(cooking);
  EXPECT_FALSE(copy);
  // The placed order and its cooking copy were two records, and a zero count shows that both were
  // given back to the store.
  EXPECT_EQ(b.foodOrders.size(), 0u);
}

TEST(WorkManagerReset, ANewGameClearsTheBoardAndTheCloseKeepsTheFarmJobs) {
  for (bool newGame : {true, false}) {
    SCOPED_TRACE(newGame ? "new game" : "the café closes");
    WorkBoardWorld w;
    w.Counter("Stove", "Stove", 1);
    auto& plot = w.Plot("Plot", "Wheat", 3);
    auto& farmer = w.Hire("Farmer", EmployeeJob::Farmer, 2);
    w.Hire("Cook", EmployeeJob::Cook, 2);
    w.board->AddOrderFoodList(A<MenuData>("FriedEgg"), nullptr, nullptr);
    // The only stove is busy with the first egg, so this one waits and gives the reset something
    // to clear in orderFoodOrderList as well as in the cooking lists.
    w.board->AddOrderFoodList(A<MenuData>("FriedEgg"), nullptr, nullptr);
    CustomerGroup group;
    group.id = 4;
    w.board->AddReceiveList(group);
    w.board->AddFinishEatList(4);
    w.board->AddWaterPlantList(&plot);
    // Hands the watering to the farmer, so that the reset has a held farm job to deal with.
    w.board->AddWorkToEmployee();
    ASSERT_EQ(w.board->waterPlantList.front()->employee.get(), &farmer);

    if (newGame) {
      w.board->NewGameInitData();
    } else {
      w.board->ResetWorkListExceptFarm();
    }
    WorkManager& b = *w.board;
    // Zero is the state before any order: an id is the count after raising it, so the next order
    // gets 1.
    EXPECT_EQ(b.foodOrderIndex, 0);
    EXPECT_EQ(b.cookingCookingOrderIndex, 0);
    for (const auto* list : {&b.orderFoodOrderList, &b.goToCookList, &b.cookList, &b.foodAtDeliverList, &b.serveFoodList,
                             &b.onTableList, &b.readyCollectDishList, &b.collectDishList})
      EXPECT_TRUE(list->empty());
    EXPECT_TRUE(b.cookingCookingOrderList.empty());
    EXPECT_TRUE(b.collectIngredientList.empty());
    EXPECT_TRUE(b.sendIngredientList.empty());
    EXPECT_TRUE(b.receiveList.empty());
    EXPECT_TRUE(b.finishEatList.empty());
    EXPECT_TRUE(b.employeeList.empty());
    EXPECT_TRUE(b.freeEmployeeList.empty());
    EXPECT_EQ(b.isCanAddWorkToEmployee, !newGame);  // the day cycle clears it at the close
    if (newGame) {
      EXPECT_TRUE(b.waterPlantList.empty());
    } else {
      // The job outlives the close but its farmer does not: the employee lists were emptied, so
      // the job must be free for someone to take again.
      ASSERT_EQ(b.waterPlantList.size(), 1u);
      EXPECT_FALSE(b.waterPlantList.front()->employee);
    }
    // The next order starts the numbering again.
    EXPECT_EQ(b.AddOrderFoodList(A<MenuData>("Bread"), nullptr, nullptr), 1);
  }
}

// The day's room comes from the café (customers, counters, the menu's longest dish, farm
// pieces), and neither the close nor a new game gives it back.
TEST(WorkManagerReset, TheDaysRoomIsSizedFromTheCafeAndOutlastsTheResets) {
  WorkBoardWorld w;
  auto& stove = w.Counter("Stove", "Stove", 1);
  w.Counter("Oven", "Oven", 2);
  w.Plot("Plot1", "Wheat", 3);
  w.Plot("Plot2", "Wheat", 4);
  w.Stable("Cow", "Cow", 5);
  auto& menus = w.world.Create("Menu").AddComponent<MenuManager>();
  menus.allMenu = {A<MenuData>("FriedEgg"), A<MenuData>("Omelette")};  // the omelette fetches three lines
  // Must follow the counters, plots, stable and menu, since the sizes are taken from what stands
  // in the world at this call.
  w.board->KeepRoomForCustomers(10);
  WorkManager& b = *w.board;
  // Checks lower bounds only, as a vector may keep more room than asked for.
  auto roomKept = [&](const char* when) {
    SCOPED_TRACE(when);
    for (const auto* list : {&b.orderFoodOrderList, &b.goToCookList, &b.cookList, &b.foodAtDeliverList, &b.serveFoodList,
                             &b.onTableList, &b.readyCollectDishList, &b.collectDishList})
      EXPECT_GE(list->capacity(), 10u);
    EXPECT_GE(b.receiveList.capacity(), 10u);
    EXPECT_GE(b.finishEatList.capacity(), 10u);
    EXPECT_GE(b.cookingCookingOrderList.capacity(), 2u);
    // Two counters, each with a dish of at most three lines, give 2 x 3 = 6 fetches open at once.
    // A single counter needs room for 3.
    EXPECT_GE(b.collectIngredientList.capacity(), 6u);
    EXPECT_GE(b.sendIngredientList.capacity(), 6u);
    EXPECT_GE(stove.sendIngredientEmployeeList.capacity(), 3u);
    EXPECT_GE(b.waterPlantList.capacity(), 2u);
    EXPECT_GE(b.collectPlantList.capacity(), 2u);
    EXPECT_GE(b.feedAnimalList.capacity(), 1u);
    EXPECT_GE(b.collectAnimalList.capacity(), 1u);
  };
  roomKept("the day's start");
  // Clearing a vector keeps its capacity, while assigning a new one in its place could lose it;
  // this and the new game below would show the difference.
  b.ResetWorkListExceptFarm();
  roomKept("the café closes");
  b.NewGameInitData();
  roomKept("a new game");
}

TEST(WorkManagerReset, ASaveSystemNewGameReachesTheBoardThroughItsResetList) {
  WorkBoardWorld w;
  auto& saves = w.world.Create("SaveSystem").AddComponent<Save::SaveSystem>();
  saves.resetManagerList = {Save::SaveSectionRef(w.board)};
  w.board->AddOrderFoodList(A<MenuData>("FriedEgg"), nullptr, nullptr);
  saves.NewGame();
  EXPECT_TRUE(w.board->orderFoodOrderList.empty());
  EXPECT_EQ(w.board->foodOrderIndex, 0);
  // The close leaves this flag set, so finding it cleared shows that the new game's own reset ran
  // on the board.
  EXPECT_FALSE(w.board->isCanAddWorkToEmployee);
}

}  // namespace
