#pragma once
// FoodOrder: one seated customer's dish on its way through the work board's stage lists. The
// board keeps every order in its store and frees it when the order ends; everyone else holds
// a FoodOrderRef, which reads empty from then on. `employee` names whoever holds the current
// stage.
#include "Engine/Core/Object.h"
#include "Engine/Core/SlotMap.h"
#include "Engine/Data/DataAssetRef.h"
#include "Scripts/Tessarets/FoodData/MenuData.h"

class CharacterWorkBehavior;
class CustomerBehavior;
namespace Furniture::SingleInteract {
class TableFurniture;
}

class FoodOrder {
 public:
  int id = 0;
  zeve::DataAssetRef<MenuData> menu;
  zeve::Ref<CharacterWorkBehavior> employee;
  zeve::Ref<CustomerBehavior> customer;
  zeve::Ref<Furniture::SingleInteract::TableFurniture> table;

  FoodOrder() = default;
  FoodOrder(int orderId, MenuData* dish, CustomerBehavior* orderedBy, Furniture::SingleInteract::TableFurniture* at);

  void SetMenu(MenuData* dish) { menu = dish; }
  void SetEmployee(CharacterWorkBehavior* holder);
  void SetCustomer(CustomerBehavior* orderedBy);
  void SetTable(Furniture::SingleInteract::TableFurniture* at);
};

// The work board's store of orders; none while there is no board.
zeve::SlotMap<FoodOrder>* FoodOrderStore();
using FoodOrderRef = zeve::SlotRef<FoodOrder, &FoodOrderStore>;
