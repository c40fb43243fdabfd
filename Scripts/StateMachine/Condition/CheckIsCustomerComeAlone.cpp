#include "Engine/Graphs/TaskRegistry.h"
#include "Scripts/StateMachine/CustomerTask.h"

namespace StateMachine {
namespace {

// The group has exactly one member.
class CheckIsCustomerComeAlone : public CustomerCondition {
 public:
  bool Check(CustomerBehavior& customer) override {
    return customer.customerGroup && customer.customerGroup->customerList.size() == 1;
  }
};

}  // namespace
ZEVE_REGISTER_TASK(CheckIsCustomerComeAlone);
}  // namespace StateMachine
