/*
 * Feeds the café watch with worlds that are at rest or broken in one chosen way, and checks what
 * it reports. Each test takes a first Frame as the starting point, changes the world, and calls
 * Frame again so that the watch can compare. Breaches are read from violations(), where the kind
 * stands between colons, and the day's totals from DayLine, which also starts the next day's
 * count. The order matters: takings have to be seen by a Frame before the economy clears its
 * counters.
 */
#include <gtest/gtest.h>

#include <functional>

#include "Scripts/Character/Employee/CafeDayWatch.h"
#include "Scripts/Character/Customer/CustomerGroup.h"
#include "tests/Scripts/Character/Customer/CustomerWorld.h"
#include "tests/Scripts/Character/Employee/EmployeeWorld.h"
#include "tests/Scripts/WorkInRestaurant/WorkRecords.h"

using employeetest::EmployeeWorld;
using employeetest::Record;
using Furniture::SingleInteract::TableFurniture;

namespace {

// Each broken rule is reported under its own kind; a café at rest breaks none.
TEST(CafeDayWatchTest, EachBrokenRuleIsReportedByItsKind) {
  // An empty kind marks the control row, which must stay silent. The other rows each break one
  // rule, so exactly one violation is expected from them.
  struct Case {
    const char* kind;
    std::function<void(EmployeeWorld&, CharacterWorkBehavior&, CharacterWorkBehavior&)> breakIt;
  } cases[] = {
      {"", [](EmployeeWorld&, CharacterWorkBehavior&, CharacterWorkBehavior&) {}},
      {"free", [](EmployeeWorld& w, CharacterWorkBehavior& a, CharacterWorkBehavior&) {
         // The same employee is listed as free twice.
         w.board->freeEmployeeList.emplace_back(&a);
         w.board->freeEmployeeList.emplace_back(&a);
       }},
      {"free", [](EmployeeWorld& w, CharacterWorkBehavior& a, CharacterWorkBehavior&) {
         w.board->freeEmployeeList.emplace_back(&a);
         // An employee listed as free may not hold reserved work at the same time.
         a.reserveWork = &w.Fridge(3, 3);
       }},
      {"slot", [](EmployeeWorld& w, CharacterWorkBehavior& a, CharacterWorkBehavior& b) {
         auto& fridge = w.Fridge(3, 3);
         w.Place(a, 3, 2);
         ASSERT_TRUE(w.Reserve(a, fridge));
         // The fridge's slot still names this employee while its own reservation now points at the
         // dish return, so the two sides disagree.
         a.reserveWork = &w.DishReturn(7, 3);
         (void)b;
       }},
      {"stage", [](EmployeeWorld& w, CharacterWorkBehavior&, CharacterWorkBehavior&) {
         auto order = worktest::NewFoodOrder();
         order->id = 4;
         // One order may stand in one stage list at a time; here it is waiting to be cooked and to
         // be served at once.
         w.board->cookList.push_back(order);
         w.board->serveFoodList.push_back(order);
       }},
      {"stage", [](EmployeeWorld& w, CharacterWorkBehavior&, CharacterWorkBehavior&) {
         auto order = worktest::NewFoodOrder();
         w.board->onTableList.push_back(order);
         w.board->foodOrders.Erase(order.handle());  // freed behind the list's back
       }},
      {"cell", [](EmployeeWorld& w, CharacterWorkBehavior& a, CharacterWorkBehavior&) {
         w.Fridge(3, 3);
         // The employee stands on the cell the fridge occupies.
         w.Place(a, 3, 3);
       }},
      {"money", [](EmployeeWorld& w, CharacterWorkBehavior&, CharacterWorkBehavior&) { w.Money() += 5; }},
      {"stock", [](EmployeeWorld& w, CharacterWorkBehavior&, CharacterWorkBehavior&) {
         IngredientDataGroup group;
         // A stock amount below zero is the breach; the lists were emptied beforehand, so this
         // group is the only one.
         group.availableAmount = -1;
         w.w.inventory->inventorySO->allIngredientData.push_back(group);
       }},
  };
  for (const Case& c : cases) {
    EmployeeWorld w;
    CharacterWorkBehavior& a = w.Enter(Record(0, EmployeeJob::Cook));
    CharacterWorkBehavior& b = w.Enter(Record(1));
    // Off the test door, whose kind blocks the way.
    w.Place(a, 5, 1);
    w.Place(b, 6, 1);
    // The free list and the stock are emptied so that a row sees only the entries it adds itself.
    w.board->freeEmployeeList.clear();
    w.w.inventory->inventorySO->allIngredientData.clear();
    CafeDayWatch watch;
    // This frame records the state before the break. The money row needs it, since a direct change
    // shows only against an earlier amount.
    watch.Frame();
    c.breakIt(w, a, b);
    watch.Frame();
    // The second frame after the break sees the same fault again, and the count of one below
    // proves that it is not reported twice.
    watch.Frame();
    if (*c.kind == 0) {
      // The message after << is evaluated only when the check fails, so front() is not called on
      // an empty list.
      EXPECT_TRUE(watch.violations().empty()) << watch.violations().front();
      continue;
    }
    ASSERT_EQ(watch.violations().size(), 1u) << c.kind << ": reported once, however many frames it lasts";
    EXPECT_NE(watch.violations()[0].find(std::string(": ") + c.kind + ":"), std::string::npos) << watch.violations()[0];
  }
}

TEST(CafeDayWatchTest, TheDayLineCountsDishesCookedOnceAndStartsAgain) {
  EmployeeWorld w;
  CafeDayWatch watch;
  auto order = worktest::NewFoodOrder();
  order->id = 9;
  w.board->cookList.push_back(order);
  watch.Frame();
  // The order is still on the cook list in this second frame, yet it counts as one dish.
  watch.Frame();
  EXPECT_NE(watch.DayLine(1).find("dishes cooked 1,"), std::string::npos);
  w.board->cookList.clear();
  watch.Frame();
  // Asking for day 1 has reset the count, and with the cook list empty nothing new is added for
  // day 2.
  EXPECT_NE(watch.DayLine(2).find("dishes cooked 0,"), std::string::npos);
}

// A customer who sits needs its group's hold on the table; one standing may not stand on a
// piece (a chair is where it sits); the economy's own calls move money without a breach.
TEST(CafeDayWatchTest, SeatsCellsAndMoneyOfACustomer) {
  struct Case {
    const char* kind;
    std::function<void(customertest::CustomerWorld&, TableFurniture&, CustomerBehavior&)> act;
  } cases[] = {
      {"", [](customertest::CustomerWorld& w, TableFurniture&, CustomerBehavior& c) {
         // The guest sits at {3, 2}, beside its table at {2, 2}; standing on a chair's cell must
         // not count as a breach. The four calls that follow change money and stock through the
         // economy itself.
         c.transform().SetPosition(Grid::GridSystem::GetWorldPosition({3, 2}));  // its chair
         w.inventory->AddMoney(7);
         w.inventory->UseMoney(3);
         w.inventory->ReserveIngredient(customertest::A<MenuData>("FriedEgg"));
         w.inventory->PayBill({customertest::A<MenuData>("FriedEgg")});
       }},
      {"seat", [](customertest::CustomerWorld&, TableFurniture& t, CustomerBehavior&) { t.worker.customerGroupID = 0; }},
      {"seat", [](customertest::CustomerWorld&, TableFurniture&, CustomerBehavior& c) { c.customerGroup->table = nullptr; }},
      {"cell", [](customertest::CustomerWorld&, TableFurniture&, CustomerBehavior& c) {
         // The state changes first, because a sitting customer falls under the seat rule; one
         // walking in is held to the cell rule.
         c.customerState = CustomerState::WalkIn;
         c.transform().SetPosition(Grid::GridSystem::GetWorldPosition({2, 2}));  // the table
       }},
      {"money", [](customertest::CustomerWorld& w, TableFurniture&, CustomerBehavior&) {
         w.inventory->AddMoney(7);
         // The 7 came in through the economy and is accounted for; the single coin taken straight
         // from the record is not, so the balance is off by one.
         w.inventory->inventorySO->money -= 1;
       }},
  };
  for (const Case& k : cases) {
    customertest::CustomerWorld w;
    TableFurniture& table = w.Table({2, 2}, 1);
    w.Settle();
    CustomerBehavior& c = w.Pooled("Guest");
    c.gameObject().SetActive(true);
    // A pooled guest is switched on and listed by hand, as the customer manager did not bring it
    // in.
    w.customers->GetActiveCustomers().emplace_back(&c);
    c.customerGroup = w.board->NewCustomerGroup();
    c.customerGroup->id = 5;
    c.customerGroup->table = &table;
    // The table's group id equals the id of the guest's group. This match is the hold a sitting
    // customer needs, and two of the rows break one side of it.
    table.worker.customerGroupID = 5;
    c.customerState = CustomerState::Sit;
    c.transform().SetPosition(Grid::GridSystem::GetWorldPosition({3, 2}));
    CafeDayWatch watch;
    watch.Frame();
    k.act(w, table, c);
    watch.Frame();
    if (*k.kind == 0) {
      EXPECT_TRUE(watch.violations().empty()) << watch.violations().front();
      continue;
    }
    ASSERT_EQ(watch.violations().size(), 1u) << k.kind;
    EXPECT_NE(watch.violations()[0].find(std::string(": ") + k.kind + ":"), std::string::npos) << watch.violations()[0];
  }
}

// The day's end clears the economy's counters before the day's line is asked for: the line
// keeps what the day took.
TEST(CafeDayWatchTest, TheDayLineKeepsTheTakingsTheDaysEndClears) {
  customertest::CustomerWorld w;
  CafeDayWatch watch;
  watch.Frame();
  ++w.inventory->customerInDayAmount;
  w.inventory->ReserveIngredient(customertest::A<MenuData>("FriedEgg"));
  w.inventory->PayBill({customertest::A<MenuData>("FriedEgg")});
  w.inventory->GetTipFood(4, false);
  w.inventory->UseMoney(2);
  // The bill is read before the summary clears it, so the expected text uses the real price of the
  // dish.
  const int bill = w.inventory->incomeMoneyAmount;
  // This is the frame in which the watch picks up the takings; after SetDailySummary they are gone
  // from the inventory.
  watch.Frame();
  w.inventory->SetDailySummary();
  const std::string line = watch.DayLine(1);
  EXPECT_NE(line.find("served 1 customers"), std::string::npos) << line;
  EXPECT_NE(line.find("income " + std::to_string(bill) + ", tips 4, costs 2"), std::string::npos) << line;
  EXPECT_TRUE(watch.violations().empty());
  watch.Frame();
  // Day 2 begins at zero in every column: nothing of day 1 is carried over or counted again.
  EXPECT_NE(watch.DayLine(2).find("served 0 customers, 0 groups left unserved, income 0, tips 0, costs 0"), std::string::npos);
}

}  // namespace
