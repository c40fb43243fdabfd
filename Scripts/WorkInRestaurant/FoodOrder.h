#pragma once
// One dish ordered by a seated customer, as it moves along the work board: the dish, who
// ordered it, at which table, and the employee handling its current stage. An empty order has
// id 0 and nothing set.
#include "Engine/Core/Object.h"
#include "Engine/Data/AssetRef.h"
#include "Scripts/Tessarets/FoodData/MenuData.h"

class CharacterWorkBehavior;
class CustomerBehavior;
namespace Furniture::SingleInteract {
class TableFurniture;
}

struct FoodOrder {
  int id = 0;
  zeve::AssetRef<MenuData> menu;
  zeve::Ref<CharacterWorkBehavior> employee;
  zeve::Ref<CustomerBehavior> customer;
  zeve::Ref<Furniture::SingleInteract::TableFurniture> table;

  FoodOrder() = default;
  FoodOrder(int orderId, MenuData* dish, CustomerBehavior* orderedBy, Furniture::SingleInteract::TableFurniture* at);

  void SetMenu(MenuData* dish) { menu = dish; }
  void SetEmployee(CharacterWorkBehavior* handler);
  void SetCustomer(CustomerBehavior* orderedBy);
  void SetTable(Furniture::SingleInteract::TableFurniture* at);
};
