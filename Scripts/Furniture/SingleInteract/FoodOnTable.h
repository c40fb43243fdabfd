#pragma once
// One seat of a table: its chair, its customer, its eating timer and whether a dish (food or a
// used dish) stands there.
#include "Engine/Core/Object.h"

class CustomerBehavior;
class CustomerEatTimer;

namespace Furniture::NotInteract {
class ChairFurniture;
}

namespace Furniture::SingleInteract {

struct FoodOnTable {
  zeve::Ref<NotInteract::ChairFurniture> chair;
  zeve::Ref<CustomerBehavior> customer;
  zeve::Ref<CustomerEatTimer> eatTimer;
  bool hasDish = false;

  void ResetSeat() { hasDish = false; }
};

}  // namespace Furniture::SingleInteract
