/*
 * Sets an order's dish, customer and table at creation and leaves the employee empty, which the
 * assignment run reads as open. Each setter replaces one reference and touches nothing else.
 */
#include "Scripts/WorkInRestaurant/FoodOrder.h"

#include "Scripts/Character/Customer/CustomerBehavior.h"
#include "Scripts/Character/Employee/CharacterWorkBehavior.h"
#include "Scripts/Furniture/SingleInteract/TableFurniture.h"

FoodOrder::FoodOrder(int orderId, MenuData* dish, CustomerBehavior* orderedBy, Furniture::SingleInteract::TableFurniture* at)
    : id(orderId), menu(dish), customer(orderedBy), table(at) {}

void FoodOrder::SetEmployee(CharacterWorkBehavior* holder) { employee = holder; }
void FoodOrder::SetCustomer(CustomerBehavior* orderedBy) { customer = orderedBy; }
void FoodOrder::SetTable(Furniture::SingleInteract::TableFurniture* at) { table = at; }
