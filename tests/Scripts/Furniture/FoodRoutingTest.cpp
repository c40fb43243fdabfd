// Which diner-side pass a kitchen pass sends a dish to, on a corridor café where a cell's path
// length is its distance in cells.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/Scripts/WorkInRestaurant/WorkBoardWorld.h"
#include "tests/Scripts/WorkInRestaurant/WorkRecords.h"

namespace {
using Furniture::SingleInteract::FoodDeliverFurniture;

TEST(FoodRouting, TheOnlyPassElseFewestWaitingNearTheNearestThenNearerThenEarlierListed) {
  struct Pass {
    const char* name;
    int cell;
    int waiting;  // dishes already there
  };
  struct Case {
    const char* name;
    std::vector<Pass> passes;  // in the kitchen pass's list order; the table stands at cell 20
    const char* expected;
  };
  const Case cases[] = {
      {"one pass, however far", {{"Far", 0, 4}}, "Far"},
      {"A is nearest but busy, B is near A and idle, C is far", {{"A", 23, 2}, {"B", 25, 0}, {"C", 0, 0}}, "B"},
      {"equal queues: the one nearer the table", {{"P1", 17, 0}, {"P2", 21, 0}}, "P2"},
      {"equal queues and paths: the earlier listed", {{"P2", 22, 1}, {"P1", 18, 1}}, "P2"},
      {"and the other way round", {{"P1", 18, 1}, {"P2", 22, 1}}, "P1"},
      {"an idle pass beyond the nearest one's reach does not count", {{"Near", 21, 3}, {"Idle", 35, 0}}, "Near"},
      {"no diner pass", {}, "none"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    worktest::WorkBoardWorld w;
    auto& kitchen = w.Place<FoodDeliverFurniture>("Kitchen", 30);
    for (const Pass& p : c.passes) {
      auto& pass = w.Place<FoodDeliverFurniture>(p.name, p.cell);
      for (int i = 0; i < p.waiting; ++i) pass.foodAtDestination.push_back(worktest::NewFoodOrder());
      kitchen.foodDeliverList.emplace_back(&pass);
    }
    FoodDeliverFurniture* chosen = kitchen.GetFoodDeliveryNearTable(worktest::WorkBoardWorld::At(20).xy());
    EXPECT_EQ(chosen ? chosen->gameObject().name() : std::string("none"), c.expected);
  }
}

}  // namespace
