#pragma once
// One seat of a table: its chair, its customer, whether a dish (food or a used dish) stands
// there, the dish picture and the eating timer.
#include "Engine/Core/Object.h"

class CustomerBehavior;
class DishOnTable;

namespace Furniture::NotInteract {
class ChairFurniture;
}

namespace Furniture::SingleInteract {

class CustomerEatTimer;

struct FoodOnTable {
  zeve::Ref<NotInteract::ChairFurniture> chair;
  zeve::Ref<CustomerBehavior> customer;
  bool hasDish = false;
  zeve::Ref<DishOnTable> dishOnTable;    // the seat's dish picture
  zeve::Ref<CustomerEatTimer> eatTimer;  // the seat's eating timer

  void ResetSeat() { hasDish = false; }
};

}  // namespace Furniture::SingleInteract
