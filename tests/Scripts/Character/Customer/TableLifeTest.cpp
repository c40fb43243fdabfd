// What happens at a table while a group sits there: the wait score and the total impression,
// the shared conversation, the Chilling customers waiting for each other's food, eating times,
// joined tables and a table's removal with its chairs.
#include <gtest/gtest.h>

#include <vector>

#include "Scripts/Impression/CustomerQueueFood.h"
#include "Scripts/Impression/CustomerTalkInTable.h"
#include "tests/Scripts/Character/Customer/CustomerWorld.h"
#include "tests/Scripts/WorkInRestaurant/WorkRecords.h"

namespace customertest {
namespace {

TEST(TableLife, TheWaitScoreStepsDownPastEachThresholdAndTheTotalIsClamped) {
  CustomerWorld w;
  CustomerBehavior& c = w.Pooled("Customer");
  CustomerImpression& impression = *c.impression;
  const struct {
    float wait;
    float points;
  } waits[] = {{0, 2}, {10, 2}, {10.01f, 1.5f}, {20, 1.5f}, {30, 1}, {40, 0.5f}, {40.01f, 0}};
  for (const auto& wc : waits) {
    impression.waitFoodDurationList = {10, 20, 30, 40};
    impression.StartWaitFoodTime();
    // The wait is written between start and stop because StopWaitFoodTime turns waitFoodTime into
    // points. Setting it by hand tests the exact boundary values, which stepping the world in
    // frames could miss.
    impression.waitFoodTime = wc.wait;
    impression.StopWaitFoodTime();
    EXPECT_FALSE(impression.isTiming);
    EXPECT_EQ(impression.waitFoodImpressionPoint, wc.points) << wc.wait;
  }

  MenuData dish;
  impression.menuData = &dish;
  // The rows fit a decoration share held between 0 and 3 with the wait points added: -1 counts as
  // 0, so 0 + 1 = 1; 4 counts as 3, so 3 + 0 = 3; 3.5 counts as 3, so 3 + 2 = 5. Level 99 changes
  // nothing (1 + 1.5 = 2.5), while level 100 gives the full 5 even with no other points.
  const struct {
    float decoration;
    float waitPoints;
    int level;
    float total;
  } totals[] = {{-1, 1, 1, 1}, {4, 0, 1, 3}, {3.5f, 2, 5, 5}, {1, 1.5f, 99, 2.5f}, {0, 0, 100, 5}, {0.5f, 0.5f, 1, 1}};
  for (const auto& t : totals) {
    w.impressions->decorationInZoneImpression = t.decoration;
    impression.waitFoodImpressionPoint = t.waitPoints;
    dish.level = t.level;
    // No row expects -1, so a call that leaves the out parameter untouched fails the comparison.
    float total = -1;
    impression.GetTotalImpression(total);
    EXPECT_EQ(total, t.total) << t.decoration << " " << t.waitPoints << " " << t.level;
    EXPECT_EQ(impression.totalImpressionPoint, total);
  }
  // The dish is a local declared after the world, so it is destroyed first. Clearing the pointer
  // keeps the customer from holding a dead dish while the world is torn down.
  impression.menuData = nullptr;
}

// Turns add up instead of replacing each other: 3 seconds and 4 seconds make one talk of 7. It is
// still running after 6.9 seconds and over after 7.1, and the component then switches itself off.
TEST(TableLife, TurnsLengthenOneConversationThatEndsWhenSpentOrWithOneSpeakerLeft) {
  CustomerWorld w;
  TableFurniture& table = w.Table({6, 1});
  CustomerTalkInTable& talk = *table.customerTalkInTable;
  CustomerBehavior& a = w.Pooled("A");
  CustomerBehavior& b = w.Pooled("B");
  talk.StartTalk(&a, 3);
  talk.StartTalk(&b, 4);
  EXPECT_TRUE(talk.GetIsTalking());
  w.world.StepSeconds(6.9f, 0.1f);
  EXPECT_TRUE(talk.GetIsTalking());
  w.world.StepSeconds(0.2f, 0.1f);
  EXPECT_FALSE(talk.GetIsTalking());
  EXPECT_FALSE(talk.enabled());

  talk.StartTalk(&a, 3);
  talk.StartTalk(&b, 4);
  // With two speakers, one stopping leaves nobody to talk to, so the talk ends at once and the
  // speaker list is emptied, although none of the 7 seconds has been used.
  talk.StopTalk(&a);
  EXPECT_FALSE(talk.GetIsTalking());
  EXPECT_TRUE(talk.customerStartTalk.empty());
  // A lone speaker's stop leaves the talk to run out.
  talk.StartTalk(&a, 3);
  talk.StopTalk(&a);
  EXPECT_TRUE(talk.GetIsTalking());
}

// The flag asks only about Chilling members: it is true once each of them is in the serve list,
// whatever the Starving ones are doing. In the first row one Chilling customer is enough on its
// own; in the last row the only dish belongs to the Starving customer, so the flag stays false.
TEST(TableLife, ChillingCustomersStartTogetherOnceEveryChillingOrderIsServed) {
  struct Case {
    const char* name;
    std::vector<CustomerType> members;
    std::vector<int> served;  // members whose dish is on the table, in order
    bool together;
  } cases[] = {
      {"one Chilling and one Starving: the Chilling one alone", {CustomerType::Chilling, CustomerType::Starving}, {0}, true},
      {"three Chilling, two served", {CustomerType::Chilling, CustomerType::Chilling, CustomerType::Chilling}, {0, 1}, false},
      {"three Chilling, all served", {CustomerType::Chilling, CustomerType::Chilling, CustomerType::Chilling}, {0, 1, 2}, true},
      {"a Starving customer never joins the list", {CustomerType::Starving, CustomerType::Chilling}, {0}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CustomerWorld w;
    TableFurniture& host = w.Table({6, 2});
    // The second table joins the host, because the rows with three members need more seats than
    // the two one table has.
    w.Table({6, 1});
    w.Settle();
    CustomerGroupRef group = w.board->NewCustomerGroup();
    group->table = &host;
    std::vector<CustomerBehavior*> members;
    for (CustomerType type : c.members) {
      CustomerBehavior& m = w.Pooled("Member");
      m.type = type;
      m.customerGroup = group;
      group->customerList.push_back({&m, nullptr});
      Furniture::SingleInteract::FoodOnTable* seat = host.GetFreeFoodOnTable();
      ASSERT_TRUE(seat);
      // Filling the seat at once matters: the next GetFreeFoodOnTable call must return a different
      // seat for the next member.
      seat->customer = &m;
      seat->isWaitFood = true;
      members.push_back(&m);
    }
    CustomerQueueFood& queue = *host.customerQueueFood;
    for (int i : c.served) {
      // The seat is marked as ready to eat before the customer is added to the list, the state a
      // served dish leaves behind.
      host.GetFoodOnTableByCustomer(members[i])->isCanEat = true;
      queue.AddCustomerToServeFoodList(members[i]);
    }
    EXPECT_EQ(queue.GetIsEveryChillingCustomerInServeFoodList(), c.together);
    // One of them finishing breaks the flag.
    queue.RemoveFromServeFoodList(members[static_cast<size_t>(c.served.front())]);
    // In the last row the served member is Starving and the flag was false to begin with, so there
    // is nothing to break and the check is skipped.
    if (c.members[static_cast<size_t>(c.served.front())] == CustomerType::Chilling) {
      EXPECT_FALSE(queue.GetIsEveryChillingCustomerInServeFoodList());
    }
  }
}

// The table at {6, 2} becomes the parent of the one at {6, 1}. The joined table hands out the
// parent's own talk and food queue objects, so both tables work on one shared state.
TEST(TableLife, JoinedTablesShareOneHostForSeatsTalkFoodAndTheBillCall) {
  CustomerWorld w;
  w.Put<DoorFurniture>("121_Door", {0, 0});
  TableFurniture& high = w.Table({6, 2});
  TableFurniture& low = w.Table({6, 1}, 1);  // one chair: the left seat
  w.Settle();
  ASSERT_EQ(low.tableParent.get(), &high);
  // Two chairs at the host and one at the joined table make 3, and the largest group the manager
  // may send follows that number.
  EXPECT_EQ(high.availableSeatAmount, 3);
  EXPECT_EQ(w.customers->maxCustomerPerGroup, 3);
  EXPECT_EQ(low.customerTalkInTable.get(), high.customerTalkInTable.get());
  EXPECT_EQ(low.customerQueueFood.get(), high.customerQueueFood.get());
  // Seats fill own left, own right, then the joined table's.
  std::vector<Furniture::SingleInteract::FoodOnTable*> order;
  for (int i = 0; i < 3; ++i) {
    Furniture::SingleInteract::FoodOnTable* seat = high.GetFreeFoodOnTable();
    ASSERT_TRUE(seat);
    seat->customer = &w.Pooled("Guest");
    order.push_back(seat);
  }
  EXPECT_EQ(order, (std::vector<Furniture::SingleInteract::FoodOnTable*>{&high.leftFoodOnTable, &high.rightFoodOnTable,
                                                                         &low.leftFoodOnTable}));
  // With the three seats taken, the search ends in null instead of offering the missing right seat
  // of the joined table.
  EXPECT_FALSE(high.GetFreeFoodOnTable());

  // Everyone finishing (the last at the joined table) lets only the host call for the bill.
  CustomerGroupRef group = w.board->NewCustomerGroup();
  group->id = 9;
  for (auto* seat : order) group->customerList.push_back({seat->customer, nullptr});
  w.board->AddReceiveList(group);
  high.CustomerReserveTable(group);
  high.FinishEat(0);
  high.FinishEat(1);
  EXPECT_FALSE(high.canCallForPayBill);
  // The joined table has only its left seat, so this is the third and last finish. Until it
  // arrives the host must not call, even though both of its own seats are done.
  low.FinishEat(0);
  EXPECT_TRUE(high.canCallForPayBill);
  EXPECT_FALSE(low.canCallForPayBill);
}

TEST(TableLife, ServedDishesEatLongerForChillingCustomersAndAServeWithoutASeatKeepsTheOrder) {
  CustomerWorld w;
  w.Put<DoorFurniture>("121_Door", {0, 0});
  TableFurniture& table = w.Table({6, 1});
  w.Settle();
  // Equal limits pin the random group size to two, one customer for each eating time checked
  // below.
  w.customers->minCustomerPerGroup = w.customers->maxCustomerPerGroup = 2;
  w.customers->RandomCustomerToCustomerGroup();
  // The reference is taken before the loop because the manager lets go of its group once all
  // members are in.
  CustomerGroupRef group = w.customers->customerGroup;
  while (w.customers->isActivatingCustomer) w.customers->ActivateCustomer();
  ASSERT_EQ(group->customerList.size(), 2u);
  // The types are overwritten after the random draw so that the table holds one customer of each
  // kind.
  group->customerList[0].customer->type = CustomerType::Chilling;
  group->customerList[1].customer->type = CustomerType::Starving;
  for (Customer& m : group->customerList) m.customer->SetPositionRotationToSit();

  // A waiter whose order names nobody at the table is let go and the order waits.
  CharacterWorkBehavior& lost = w.Waiter("Lost");
  auto stray = worktest::NewFoodOrder(99, A<MenuData>("FriedEgg"), nullptr, &table);
  w.Serve(table, lost, stray);
  EXPECT_FALSE(lost.reserveWork);
  EXPECT_FALSE(table.worker.characterWork);
  EXPECT_EQ(w.board->serveFoodList, std::vector<FoodOrderRef>{stray});
  // The stray order is taken out by hand so that the counts further down see only the two real
  // dishes.
  w.board->serveFoodList.clear();

  CharacterWorkBehavior& waiter = w.Waiter();
  for (auto* seat : {&table.leftFoodOnTable, &table.rightFoodOnTable}) {
    CustomerBehavior* customer = seat->customer.get();
    // Seats need not follow the order of the group's list, so the expected dish is looked up
    // through whoever sits there.
    MenuData* dish = group->GetCustomerFromCustomerBehavior(customer)->menu;
    w.Serve(table, waiter, w.CookedOrder(table, *seat));
    EXPECT_EQ(seat->menu, dish);
    EXPECT_TRUE(seat->isCanEat);
    EXPECT_EQ(customer->customerState, CustomerState::ServeFood);
    EXPECT_FALSE(customer->impression->isTiming);
    // The extra time depends on the type: 4 on top of the dish's own duration for Chilling, 1 for
    // Starving.
    EXPECT_EQ(seat->eatTimer->duration, dish->eatingDuration + (customer->type == CustomerType::Chilling ? 4 : 1));
    EXPECT_FALSE(waiter.foodInHand);
    EXPECT_FALSE(waiter.reserveWork);
  }
  EXPECT_EQ(w.board->onTableList.size(), 2u);
  EXPECT_FALSE(group->IsCustomerHaveFood());

  // Collecting: the waiter takes one empty dish at a time; a clean table re-arms the spawn timer.
  table.leftFoodOnTable.eatTimer->FinishTimer();
  // Ending both timers now skips the meal and moves both orders to the ready-to-collect list,
  // which the loop reads from the front.
  table.rightFoodOnTable.eatTimer->FinishTimer();
  for (int i = 0; i < 2; ++i) {
    FoodOrderRef order = w.board->readyCollectDishList.front();
    order->SetEmployee(&waiter);
    waiter.taskIndex = TaskType::CollectDish;
    waiter.isCollectDish = false;
    ASSERT_TRUE(table.IsCanReserve(waiter));
    table.ReserveCounter(waiter);
    table.Interact(waiter);
    table.FinishInteract(waiter);
    EXPECT_TRUE(waiter.isCollectDish);
    EXPECT_EQ(waiter.foodInHand, order->menu.get());
    EXPECT_EQ(w.board->collectDishList.back(), order);
    // Emptied by hand, as no dish return takes the dish here; the next round starts with free
    // hands.
    waiter.foodInHand = nullptr;
  }
  EXPECT_FALSE(table.IsHaveDishOnTable());
  EXPECT_TRUE(w.board->readyCollectDishList.empty());

  // A collect that finds no dish leaves no entry behind and the waiter's hands as they were.
  auto orphan = worktest::NewFoodOrder(77, A<MenuData>("FriedEgg"), nullptr, &table);
  orphan->SetEmployee(&waiter);
  w.board->readyCollectDishList.push_back(orphan);
  waiter.isCollectDish = false;
  table.ReserveCounter(waiter);
  table.FinishInteract(waiter);
  EXPECT_FALSE(waiter.isCollectDish);
  EXPECT_TRUE(w.board->readyCollectDishList.empty());
}

// A group that pays and leaves before its dish is cleared: collecting that last dish frees the
// table for the next group, so the next group's timer starts then.
TEST(TableLife, CollectingTheLastDishOfAGroupThatLeftStartsTheNextGroupsTimer) {
  CustomerWorld w;
  w.Put<DoorFurniture>("121_Door", {0, 0});
  TableFurniture& table = w.Table({6, 1});
  w.Settle();
  w.customers->minCustomerPerGroup = w.customers->maxCustomerPerGroup = 1;
  w.customers->RandomCustomerToCustomerGroup();
  while (w.customers->isActivatingCustomer) w.customers->ActivateCustomer();
  ASSERT_EQ(w.board->receiveList.size(), 1u);
  auto group = w.board->receiveList.back();  // the manager lets go of a group once all are in
  ASSERT_EQ(group->customerList.size(), 1u);
  group->customerList[0].customer->SetPositionRotationToSit();
  // The test does not fix which side the lone guest takes, so the occupied seat is picked.
  Furniture::SingleInteract::FoodOnTable& seat = table.leftFoodOnTable.customer ? table.leftFoodOnTable : table.rightFoodOnTable;
  CharacterWorkBehavior& waiter = w.Waiter();
  w.Serve(table, waiter, w.CookedOrder(table, seat));
  seat.eatTimer->FinishTimer();
  // Paying comes before collecting on purpose: the group is gone while its dish still stands on
  // the table.
  table.PayBill();
  ASSERT_TRUE(table.IsHaveDishOnTable());
  // The timer has to be idle here, otherwise the final check could pass without the collect having
  // started it.
  ASSERT_FALSE(w.customers->isSpawnTiming);

  FoodOrderRef order = w.board->readyCollectDishList.front();
  order->SetEmployee(&waiter);
  waiter.taskIndex = TaskType::CollectDish;
  waiter.isCollectDish = false;
  table.ReserveCounter(waiter);
  table.Interact(waiter);
  table.FinishInteract(waiter);
  EXPECT_FALSE(table.IsHaveDishOnTable());
  EXPECT_TRUE(w.customers->isSpawnTiming) << "the clean table waits for the next group";
}

TEST(TableLife, RemovingATableRemovesItsChairsWithTheSameRefund) {
  for (bool refund : {false, true}) {
    SCOPED_TRACE(refund);
    CustomerWorld w;
    TableFurniture& table = w.Table({6, 1});
    w.Settle();
    ASSERT_EQ(w.registry->chairList.size(), 2u);
    // Only the difference is compared, so the starting money of the world does not matter.
    const int money = w.inventory->Money();
    table.RemoveFurniture(refund);
    w.world.Step(2);
    EXPECT_TRUE(w.registry->chairList.empty());
    // The table gives back 30 and each of its two chairs 7, so 44 in all; without a refund the
    // chairs go too, but the money stays put.
    EXPECT_EQ(w.inventory->Money() - money, refund ? 30 + 7 + 7 : 0);
  }
}

}  // namespace
}  // namespace customertest
