#include <gtest/gtest.h>

#include <functional>

#include "Scripts/Character/Employee/CafeDayWatch.h"
#include "tests/Scripts/Character/Employee/EmployeeWorld.h"

using employeetest::EmployeeWorld;
using employeetest::Record;

namespace {

// Each broken rule is reported under its own kind; a café at rest breaks none.
TEST(CafeDayWatchTest, EachBrokenRuleIsReportedByItsKind) {
  struct Case {
    const char* kind;
    std::function<void(EmployeeWorld&, CharacterWorkBehavior&, CharacterWorkBehavior&)> breakIt;
  } cases[] = {
      {"", [](EmployeeWorld&, CharacterWorkBehavior&, CharacterWorkBehavior&) {}},
      {"free", [](EmployeeWorld& w, CharacterWorkBehavior& a, CharacterWorkBehavior&) {
         w.board->freeEmployeeList.emplace_back(&a);
         w.board->freeEmployeeList.emplace_back(&a);
       }},
      {"free", [](EmployeeWorld& w, CharacterWorkBehavior& a, CharacterWorkBehavior&) {
         w.board->freeEmployeeList.emplace_back(&a);
         a.reserveWork = &w.Fridge(3, 3);
       }},
      {"slot", [](EmployeeWorld& w, CharacterWorkBehavior& a, CharacterWorkBehavior& b) {
         auto& fridge = w.Fridge(3, 3);
         w.Place(a, 3, 2);
         ASSERT_TRUE(w.Reserve(a, fridge));
         a.reserveWork = &w.DishReturn(7, 3);
         (void)b;
       }},
      {"stage", [](EmployeeWorld& w, CharacterWorkBehavior&, CharacterWorkBehavior&) {
         auto order = std::make_shared<FoodOrder>();
         order->id = 4;
         w.board->cookList.push_back(order);
         w.board->serveFoodList.push_back(order);
       }},
      {"stock", [](EmployeeWorld& w, CharacterWorkBehavior&, CharacterWorkBehavior&) {
         IngredientDataGroup group;
         group.availableAmount = -1;
         w.w.inventory->inventorySO->allIngredientData.push_back(group);
       }},
  };
  for (const Case& c : cases) {
    EmployeeWorld w;
    CharacterWorkBehavior& a = w.Enter(Record(0, EmployeeJob::Cook));
    CharacterWorkBehavior& b = w.Enter(Record(1));
    w.board->freeEmployeeList.clear();
    w.w.inventory->inventorySO->allIngredientData.clear();
    c.breakIt(w, a, b);
    CafeDayWatch watch;
    watch.Frame();
    watch.Frame();
    if (*c.kind == 0) {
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
  auto order = std::make_shared<FoodOrder>();
  order->id = 9;
  w.board->cookList.push_back(order);
  watch.Frame();
  watch.Frame();
  EXPECT_NE(watch.DayLine(1).find("dishes cooked 1,"), std::string::npos);
  w.board->cookList.clear();
  watch.Frame();
  EXPECT_NE(watch.DayLine(2).find("dishes cooked 0,"), std::string::npos);
}

}  // namespace
