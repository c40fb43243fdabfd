/*
 * Keeps the list of served Chilling customers and compares its length with the number of Chilling
 * group members whose seat is marked isWaitFood. Adding a customer recounts at once, while
 * removing or clearing one only lowers the flag, so it rises again through a later recount.
 */
#include "Scripts/Impression/CustomerQueueFood.h"

#include <algorithm>

#include "Engine/Core/ComponentFactory.h"
#include "Scripts/Character/Customer/CustomerBehavior.h"
#include "Scripts/Furniture/SingleInteract/TableFurniture.h"

ZEVE_REGISTER_COMPONENT(CustomerQueueFood);

namespace {
Furniture::SingleInteract::FoodOnTable* SeatOf(const CustomerBehavior* customer) {
  // Null when the customer has no group or the group no table, so callers need a single check.
  if (!customer || !customer->customerGroup) return nullptr;
  Furniture::SingleInteract::TableFurniture* table = customer->customerGroup->table.get();
  return table ? table->GetFoodOnTableByCustomer(customer) : nullptr;
}
}  // namespace

void CustomerQueueFood::AddCustomerToServeFoodList(CustomerBehavior* customer) {
  if (!customer || customer->type != CustomerType::Chilling) return;
  Furniture::SingleInteract::FoodOnTable* seat = SeatOf(customer);
  if (!seat || !seat->isCanEat) return;
  chillingCustomerServeFoodList.emplace_back(customer);
  CheckIsEveryChillingCustomerInServeFoodList(customer);
}

void CustomerQueueFood::RemoveFromServeFoodList(CustomerBehavior* customer) {
  auto it = std::find_if(chillingCustomerServeFoodList.begin(), chillingCustomerServeFoodList.end(),
                         [&](const zeve::Ref<CustomerBehavior>& c) { return c.get() == customer; });
  if (it == chillingCustomerServeFoodList.end()) return;
  chillingCustomerServeFoodList.erase(it);
  isEveryChillingInServeFood = false;
}

void CustomerQueueFood::CheckIsEveryChillingCustomerInServeFoodList(CustomerBehavior* customer) {
  index = 0;
  if (customer && customer->customerGroup)
    for (const Customer& member : customer->customerGroup->customerList) {
      CustomerBehavior* c = member.customer.get();
      if (!c || c->type != CustomerType::Chilling) continue;
      const Furniture::SingleInteract::FoodOnTable* seat = SeatOf(c);
      if (seat && seat->isWaitFood) ++index;
    }
  // With two members waiting and one served, 2 differs from 1 and the flag is false; the second
  // serving makes it 2 to 2. A null customer or group gives index 0, which matches only an empty
  // list.
  isEveryChillingInServeFood = index == static_cast<int>(chillingCustomerServeFoodList.size());
}

void CustomerQueueFood::ClearList() {
  chillingCustomerServeFoodList.clear();
  isEveryChillingInServeFood = false;
}
