/*
 * Empties a seat between customers: order, customer, dish and flags are cleared, picture and timer
 * reset if present, while chair, chair cell and interactEffect stay.
 */
#include "Scripts/Furniture/SingleInteract/FoodOnTable.h"

#include "Scripts/Character/Customer/CustomerBehavior.h"
#include "Scripts/Furniture/MultiInteract/DishOnTable.h"
#include "Scripts/Furniture/SingleInteract/CustomerEatTimer.h"

namespace Furniture::SingleInteract {

void FoodOnTable::ResetValue() {
  foodOrderId = 0;
  customer = nullptr;
  menu = nullptr;
  if (DishOnTable* dish = dishOnTable.get()) dish->Reset();
  if (CustomerEatTimer* timer = eatTimer.get()) timer->ResetTimer();
  isWaitFood = false;
  isCanEat = false;
}

}  // namespace Furniture::SingleInteract
