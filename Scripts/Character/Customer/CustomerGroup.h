#pragma once
// The customers who came together: members in order of entry (index 0 leads), the dishes they
// ordered (the bill is made from them), the waiter bound to them and their table. The work board
// keeps every group in its store, from its forming until the next day starts (or the café
// closes); the customer manager, the members and the table hold a CustomerGroupRef, which reads
// empty once the board has freed the group.
#include <vector>

#include "Engine/Core/Object.h"
#include "Engine/Core/SlotMap.h"

class CharacterWorkBehavior;
class CustomerBehavior;
class MenuData;
namespace Furniture::SingleInteract {
class TableFurniture;
}

struct Customer {
  zeve::Ref<CustomerBehavior> customer;
  MenuData* menu = nullptr;  // the dish still to be served; null once it is on the table
};

struct CustomerGroup {
  int id = 0;
  // A freed group's lists keep their room for the next group of its slot.
  std::vector<Customer> customerList;
  std::vector<MenuData*> allEatenFood;  // dishes of the members who ordered, in order of ordering
  zeve::Ref<CharacterWorkBehavior> employee;
  zeve::Ref<Furniture::SingleInteract::TableFurniture> table;

  // The member after the given one, or null when it is the last or not listed.
  bool GetNextCustomerBehavior(const CustomerBehavior* member, CustomerBehavior*& next) const;
  bool IsTheLastCustomer(const CustomerBehavior* member) const;
  void SetEmployee(CharacterWorkBehavior* waiter);
  void SetTable(Furniture::SingleInteract::TableFurniture* at);
  bool CheckCustomerGroupNull() const { return customerList.empty(); }
  // Someone still waits for a dish.
  bool IsCustomerHaveFood() const;
  // The members still waiting for a dish, in order.
  std::vector<Customer> GetCustomerFromCustomerToOrder() const;
  Customer* GetCustomerFromCustomerBehavior(const CustomerBehavior* member);
  void RemoveMenuFromCustomer(const CustomerBehavior* member);
};

// The work board's store of groups; none while there is no board.
zeve::SlotMap<CustomerGroup>* CustomerGroupStore();
using CustomerGroupRef = zeve::SlotRef<CustomerGroup, &CustomerGroupStore>;
