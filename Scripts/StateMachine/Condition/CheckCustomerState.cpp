/*
 * Tests a customer's current state for equality with the one set in the graph, and shows the
 * wanted state in the label.
 */
#include "Engine/Graphs/TaskRegistry.h"
#include "Scripts/StateMachine/CustomerTask.h"
#include "Scripts/StateMachine/TaskNames.h"

namespace StateMachine {
namespace {

class CheckCustomerState : public CustomerCondition {
 public:
  void Bind(zeve::Graphs::Binder& b) override {
    // This override replaces the base Bind, so without this call the base's own bindings would be
    // lost.
    CustomerCondition::Bind(b);
    b.Setting("customerState", customerState, kCustomerStateNames);
  }
  bool Check(CustomerBehavior& customer) override { return customer.customerState == customerState; }
  std::string Label() const override {
    return std::string("CustomerState == ") + NameOf(kCustomerStateNames, static_cast<int>(customerState));
  }

 private:
  CustomerState customerState = CustomerState::WalkIn;
};

}  // namespace
ZEVE_REGISTER_TASK(CheckCustomerState);
}  // namespace StateMachine
