#include <gtest/gtest.h>

#include "Engine/Graphs/GraphLibrary.h"
#include "Scripts/Character/Employee/CafeDayWatch.h"
#include "tests/Scripts/Character/Employee/EmployeeWorld.h"

using employeetest::EmployeeWorld;
using employeetest::Record;

namespace {

// The shipped employee graph, on its own: a cook walks in from the door, takes the board's
// fetch jobs, carries each egg to the stove and cooks the dish, with nothing scripted.
TEST(EmployeeGraphRunTest, ACookWalksInFetchesBothEggsAndCooksTheOrder) {
  ASSERT_EQ(zeve::Graphs::GraphLibrary::LoadAll(), 0);
  {
    EmployeeWorld e;
    e.Stove(11, 0);
    e.Fridge(13, 3);
    e.board->AddOrderFoodList(kitchenchain::A<MenuData>("Scramble"), nullptr, nullptr);
    e.team->activeEmployeeList = {Record(0, EmployeeJob::Cook)};
    CharacterWorkBehavior* cook = e.manager->ApplyEmployeeToRestaurant(e.team->activeEmployeeList[0]);
    ASSERT_NE(cook, nullptr);
    int frames = 0;
    for (; frames < 60 * 90 && e.board->cookList.empty(); ++frames) {
      if (frames % 30 == 0) e.board->AddWorkToEmployee();
      e.w.world.Step();
      for (const std::string& breach : CafeDayWatch::Check()) ADD_FAILURE() << "frame " << frames << ": " << breach;
    }
    EXPECT_TRUE(cook->isEntered);
    ASSERT_EQ(e.board->cookList.size(), 1u) << e.Lists();
    EXPECT_EQ(cook->foodInHand, kitchenchain::A<MenuData>("Scramble")) << "the cook carries the dish";
    EXPECT_EQ(e.team->activeEmployeeList[0].taskAmount, 8) << "two fetch jobs used two tasks";
  }
}

}  // namespace
