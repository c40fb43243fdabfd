#include "Scripts/WorkInRestaurant/FoodOrder.h"

#include "Engine/Core/PooledAllocator.h"

#include "Scripts/Character/Customer/CustomerBehavior.h"
#include "Scripts/Character/Employee/CharacterWorkBehavior.h"
#include "Scripts/Furniture/SingleInteract/TableFurniture.h"

FoodOrder::FoodOrder(int orderId, MenuData* dish, CustomerBehavior* orderedBy, Furniture::SingleInteract::TableFurniture* at)
    : id(orderId), menu(dish), customer(orderedBy), table(at) {}

void FoodOrder::SetEmployee(CharacterWorkBehavior* holder) { employee = holder; }
void FoodOrder::SetCustomer(CustomerBehavior* orderedBy) { customer = orderedBy; }
void FoodOrder::SetTable(Furniture::SingleInteract::TableFurniture* at) { table = at; }

std::shared_ptr<FoodOrder> FoodOrder::Copy() const {
  auto copy = zeve::MakePooled<FoodOrder>();
  copy->id = id;
  copy->menu = menu;
  copy->customer = customer;
  copy->table = table;
  return copy;
}
