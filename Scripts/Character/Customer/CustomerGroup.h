#pragma once
// The customers who came together: members in order of entry (index 0 leads) and their table.
#include <vector>

#include "Engine/Core/Object.h"

class CustomerBehavior;
namespace Furniture::SingleInteract {
class TableFurniture;
}

struct Customer {
  zeve::Ref<CustomerBehavior> customer;
};

struct CustomerGroup {
  int id = 0;
  std::vector<Customer> customerList;
  zeve::Ref<Furniture::SingleInteract::TableFurniture> table;
};
