#include "Engine/Graphs/TaskRegistry.h"
#include "Scripts/StateMachine/CustomerTask.h"

namespace StateMachine {
namespace {

// The member after this one may sit down; the last member changes nothing.
class NextCustomerSitDown : public CustomerAction {
 public:
  void Act(CustomerBehavior& customer, zeve::Graphs::TaskContext&) override {
    if (CustomerBehavior* next = NextMember(customer)) next->customerState = CustomerState::Sit;
  }
};

}  // namespace
ZEVE_REGISTER_TASK(NextCustomerSitDown);
}  // namespace StateMachine
