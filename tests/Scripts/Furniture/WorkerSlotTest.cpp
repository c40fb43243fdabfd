// A worker slot's empty order: every reserve and reset makes a new one in a reused block.
#include <gtest/gtest.h>

#include "Engine/Core/PooledAllocator.h"
#include "Scripts/Character/Customer/CustomerBehavior.h"
#include "Scripts/Furniture/BaseClass/Worker.h"
#include "Scripts/Furniture/SingleInteract/TableFurniture.h"

namespace {

TEST(WorkerSlot, AResetOrderStartsCleanInAReusedBlockAndAHeldOneIsUntouched) {
  Furniture::BaseClass::Worker slot;
  slot.reserveFood = zeve::MakePooled<FoodOrder>(5, nullptr, nullptr, nullptr);
  const FoodOrder* full = slot.reserveFood.get();
  slot.ResetValue();  // the full order's block goes back...
  slot.ResetValue();  // ...and is taken again by this empty one
  ASSERT_EQ(slot.reserveFood.get(), full);
  EXPECT_EQ(slot.reserveFood->id, 0);
  EXPECT_FALSE(slot.reserveFood->menu || slot.reserveFood->employee || slot.reserveFood->customer ||
               slot.reserveFood->table);

  // A board list still holding the slot's order keeps it whole; the slot moves on to a new one.
  slot.reserveFood->id = 9;
  FoodOrderPtr onTheBoard = slot.reserveFood;
  slot.ResetValue();
  slot.ResetValue();
  EXPECT_NE(slot.reserveFood, onTheBoard);
  EXPECT_EQ(onTheBoard->id, 9);
  EXPECT_EQ(slot.reserveFood->id, 0);
}

}  // namespace
