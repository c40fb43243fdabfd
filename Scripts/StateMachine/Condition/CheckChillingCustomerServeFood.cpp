#include "Engine/Graphs/TaskRegistry.h"
#include "Scripts/Impression/CustomerQueueFood.h"
#include "Scripts/StateMachine/CustomerTask.h"

namespace StateMachine {
namespace {

// Every Chilling member with an open order has its dish.
class CheckChillingCustomerServeFood : public CustomerCondition {
 public:
  bool Check(CustomerBehavior& customer) override {
    auto* table = TableOf(&customer);
    return table && table->customerQueueFood && table->customerQueueFood->isEveryChillingInServeFood;
  }
};

}  // namespace
ZEVE_REGISTER_TASK(CheckChillingCustomerServeFood);
}  // namespace StateMachine
