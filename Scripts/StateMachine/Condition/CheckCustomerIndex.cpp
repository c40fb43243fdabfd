#include "Engine/Graphs/TaskRegistry.h"
#include "Scripts/StateMachine/CustomerTask.h"

namespace StateMachine {
namespace {

// The customer's place in its group; 0 is whoever leads now.
class CheckCustomerIndex : public CustomerCondition {
 public:
  void Bind(zeve::Graphs::Binder& b) override {
    CustomerCondition::Bind(b);
    b.Setting("index", index);
  }
  bool Check(CustomerBehavior& customer) override { return customer.customerIndex == index; }
  std::string Label() const override { return "CustomerIndex == " + std::to_string(index); }

 private:
  int index = 0;
};

}  // namespace
ZEVE_REGISTER_TASK(CheckCustomerIndex);
}  // namespace StateMachine
