/*
 * Lets a graph branch on the kind of customer by comparing its type with one set value, which the
 * label also shows.
 */
#include "Engine/Graphs/TaskRegistry.h"
#include "Scripts/StateMachine/CustomerTask.h"
#include "Scripts/StateMachine/TaskNames.h"

namespace StateMachine {
namespace {

class CheckCustomerType : public CustomerCondition {
 public:
  void Bind(zeve::Graphs::Binder& b) override {
    // The base Bind has to be called by hand, because this override hides it.
    CustomerCondition::Bind(b);
    b.Setting("type", type, kCustomerTypeNames);
  }
  bool Check(CustomerBehavior& customer) override { return customer.type == type; }
  std::string Label() const override {
    return std::string("Customer Type == ") + NameOf(kCustomerTypeNames, static_cast<int>(type));
  }

 private:
  CustomerType type = CustomerType::Chilling;
};

}  // namespace
ZEVE_REGISTER_TASK(CheckCustomerType);
}  // namespace StateMachine
