#pragma once
// What customer tasks share: the customer input and the way to its group, table and seat.
#include "Engine/Graphs/Task.h"
#include "Scripts/Character/Customer/CustomerBehavior.h"
#include "Scripts/Furniture/SingleInteract/TableFurniture.h"

namespace StateMachine {

inline Furniture::SingleInteract::TableFurniture* TableOf(const CustomerBehavior* customer) {
  return customer && customer->customerGroup ? customer->customerGroup->table.get() : nullptr;
}

inline Furniture::SingleInteract::FoodOnTable* SeatOf(CustomerBehavior* customer) {
  auto* table = TableOf(customer);
  return table ? table->GetFoodOnTableByCustomer(customer) : nullptr;
}

// The member after this one in the group's list, or null for the last one. Found by identity:
// once a leader has gone home the next member leads with index 0, and an index would point back
// at itself.
inline CustomerBehavior* NextMember(const CustomerBehavior& customer) {
  CustomerBehavior* next = nullptr;
  if (customer.customerGroup) customer.customerGroup->GetNextCustomerBehavior(&customer, next);
  return next;
}

class CustomerCondition : public zeve::Graphs::ConditionTask {
 public:
  void Bind(zeve::Graphs::Binder& b) override { b.Object("customerBehavior", customerBehavior); }
  bool OnCheck(zeve::Graphs::TaskContext& ctx) override {
    CustomerBehavior* customer = customerBehavior.Get(ctx);
    return customer && Check(*customer);
  }
  virtual bool Check(CustomerBehavior& customer) = 0;

 protected:
  zeve::Graphs::ObjectIn<CustomerBehavior> customerBehavior;
};

// Acts on the customer and succeeds at once; without a customer it fails.
class CustomerAction : public zeve::Graphs::ActionTask {
 public:
  void Bind(zeve::Graphs::Binder& b) override { b.Object("customerBehavior", customerBehavior); }
  zeve::Graphs::Status OnExecute(zeve::Graphs::TaskContext& ctx) override {
    CustomerBehavior* customer = customerBehavior.Get(ctx);
    if (!customer) return zeve::Graphs::Status::Failure;
    Act(*customer, ctx);
    return zeve::Graphs::Status::Success;
  }
  virtual void Act(CustomerBehavior& customer, zeve::Graphs::TaskContext& ctx) = 0;

 protected:
  zeve::Graphs::ObjectIn<CustomerBehavior> customerBehavior;
};

}  // namespace StateMachine
