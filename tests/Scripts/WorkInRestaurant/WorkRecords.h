#pragma once
// Work records made in the live board's store, as the board makes its own: a test puts them in
// the lists it needs.
#include <gtest/gtest.h>

#include <utility>

#include "Scripts/WorkInRestaurant/WorkManager.h"

namespace worktest {

template <class... Args>
FoodOrderRef NewFoodOrder(Args&&... args) {
  WorkManager* board = WorkManager::Instance;
  if (!board) {
    ADD_FAILURE() << "an order needs a work board";
    return nullptr;
  }
  return FoodOrderRef(board->foodOrders.Emplace(std::forward<Args>(args)...));
}

template <class... Args>
SendIngredientRef NewSendIngredient(Args&&... args) {
  WorkManager* board = WorkManager::Instance;
  if (!board) {
    ADD_FAILURE() << "a fetch entry needs a work board";
    return nullptr;
  }
  return SendIngredientRef(board->sendIngredients.Emplace(std::forward<Args>(args)...));
}

}  // namespace worktest
