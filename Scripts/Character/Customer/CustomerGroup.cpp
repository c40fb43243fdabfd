/*
 * Answers questions about a group by scanning its member list in entry order and comparing raw
 * customer pointers, and lets the waiter, table and pending dishes be changed. A member's menu
 * pointer doubles as its waiting flag: RemoveMenuFromCustomer nulls it, after which the food
 * queries pass that member over, while allEatenFood stays untouched.
 */
#include "Scripts/Character/Customer/CustomerGroup.h"

#include <algorithm>

#include "Scripts/Character/Customer/CustomerBehavior.h"
#include "Scripts/Character/Employee/CharacterWorkBehavior.h"
#include "Scripts/Furniture/SingleInteract/TableFurniture.h"

bool CustomerGroup::GetNextCustomerBehavior(const CustomerBehavior* member, CustomerBehavior*& next) const {
  next = nullptr;
  // The bound i + 1 < size keeps an empty list from wrapping around and leaves the last member
  // without a successor.
  for (size_t i = 0; i + 1 < customerList.size(); ++i)
    if (member && customerList[i].customer.get() == member) {
      next = customerList[i + 1].customer.get();
      break;
    }
  return next != nullptr;
}

bool CustomerGroup::IsTheLastCustomer(const CustomerBehavior* member) const {
  return member && !customerList.empty() && customerList.back().customer.get() == member;
}

void CustomerGroup::SetEmployee(CharacterWorkBehavior* waiter) { employee = waiter; }

void CustomerGroup::SetTable(Furniture::SingleInteract::TableFurniture* at) { table = at; }

bool CustomerGroup::IsCustomerHaveFood() const {
  return std::any_of(customerList.begin(), customerList.end(), [](const Customer& c) { return c.menu != nullptr; });
}

std::vector<Customer> CustomerGroup::GetCustomerFromCustomerToOrder() const {
  std::vector<Customer> out;
  for (const Customer& c : customerList)
    if (c.menu) out.push_back(c);
  return out;
}

Customer* CustomerGroup::GetCustomerFromCustomerBehavior(const CustomerBehavior* member) {
  for (Customer& c : customerList)
    if (member && c.customer.get() == member) return &c;
  return nullptr;
}

void CustomerGroup::RemoveMenuFromCustomer(const CustomerBehavior* member) {
  if (Customer* c = GetCustomerFromCustomerBehavior(member)) c->menu = nullptr;
}
