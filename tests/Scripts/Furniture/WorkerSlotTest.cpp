// A worker slot names the board's order it handles; a reset lets go of it and leaves it whole.
#include <gtest/gtest.h>

#include "Scripts/Character/Customer/CustomerBehavior.h"
#include "Scripts/Furniture/BaseClass/Worker.h"
#include "Scripts/Furniture/SingleInteract/TableFurniture.h"
#include "tests/Scripts/WorkInRestaurant/WorkBoardWorld.h"

namespace {

TEST(WorkerSlot, AResetSlotHoldsNoOrderAndTheBoardsOrderIsUntouched) {
  worktest::WorkBoardWorld w;
  Furniture::BaseClass::Worker slot;
  EXPECT_FALSE(slot.reserveFood) << "a new slot handles no order";
  const FoodOrderRef onTheBoard = worktest::NewFoodOrder(9, nullptr, nullptr, nullptr);
  slot.reserveFood = onTheBoard;
  ASSERT_EQ(slot.reserveFood, onTheBoard);
  slot.ResetValue();
  slot.ResetValue();
  EXPECT_FALSE(slot.reserveFood);
  EXPECT_NE(slot.reserveFood, onTheBoard);
  ASSERT_TRUE(onTheBoard);
  EXPECT_EQ(onTheBoard->id, 9);
  EXPECT_FALSE(onTheBoard->menu || onTheBoard->employee || onTheBoard->customer || onTheBoard->table);
}

}  // namespace
