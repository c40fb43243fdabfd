#pragma once
// FoodOrder: one seated customer's dish on its way through the work board's stage lists. The
// board owns orders through shared handles and compares them by identity; `employee` names
// whoever holds the current stage.
#include <memory>

#include "Engine/Core/Object.h"
#include "Engine/Data/AssetRef.h"
#include "Scripts/Tessarets/FoodData/MenuData.h"

class CharacterWorkBehavior;
class CustomerBehavior;
namespace Furniture::SingleInteract {
class TableFurniture;
}

class FoodOrder {
 public:
  int id = 0;
  zeve::AssetRef<MenuData> menu;
  zeve::Ref<CharacterWorkBehavior> employee;
  zeve::Ref<CustomerBehavior> customer;
  zeve::Ref<Furniture::SingleInteract::TableFurniture> table;

  FoodOrder() = default;
  FoodOrder(int orderId, MenuData* dish, CustomerBehavior* orderedBy, Furniture::SingleInteract::TableFurniture* at);

  void SetMenu(MenuData* dish) { menu = dish; }
  void SetEmployee(CharacterWorkBehavior* holder);
  void SetCustomer(CustomerBehavior* orderedBy);
  void SetTable(Furniture::SingleInteract::TableFurniture* at);

  // A new order with the same id, dish, customer and table, held by nobody.
  std::shared_ptr<FoodOrder> Copy() const;
};

using FoodOrderPtr = std::shared_ptr<FoodOrder>;
