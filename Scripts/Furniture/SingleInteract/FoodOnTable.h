#pragma once
// One seat of a table: its chair, its customer, the work board's order for it, the dish served
// there (while eaten and while its empty dish waits), the dish picture and the eating timer.
#include "Engine/Core/Object.h"
#include "Scripts/Building/Grid/GridPosition.h"

class CustomerBehavior;
class DishOnTable;
class MenuData;

namespace zeve {
class GameObject;
}
namespace Furniture::NotInteract {
class ChairFurniture;
}

namespace Furniture::SingleInteract {

class CustomerEatTimer;

struct FoodOnTable {
  int foodOrderId = 0;  // the seat's order on the work board; 0 = none
  zeve::Ref<CustomerBehavior> customer;
  MenuData* menu = nullptr;  // the dish on the seat; null = no dish
  zeve::Ref<NotInteract::ChairFurniture> chair;
  zeve::Ref<DishOnTable> dishOnTable;          // the seat's dish picture
  zeve::Ref<zeve::GameObject> interactEffect;  // shown when the player clicks the dish away
  zeve::Ref<CustomerEatTimer> eatTimer;        // the seat's eating timer
  bool isWaitFood = false;  // ordered and not yet eaten up
  bool isCanEat = false;    // food is on the seat and being eaten
  Grid::GridPosition gridPosition;  // the seat's chair cell

  // Empties the seat; its chair and chair cell stay.
  void ResetValue();
};

}  // namespace Furniture::SingleInteract
