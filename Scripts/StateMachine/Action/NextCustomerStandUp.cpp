#include "Engine/Graphs/TaskRegistry.h"
#include "Scripts/AI/AIMove.h"
#include "Scripts/StateMachine/CustomerTask.h"

namespace StateMachine {
namespace {

// Back to walking speed, and the member after this one leaves too; the last member changes no state.
class NextCustomerStandUp : public CustomerAction {
 public:
  void Act(CustomerBehavior& customer, zeve::Graphs::TaskContext&) override {
    if (customer.aiMove) customer.aiMove->speed = 1;
    if (CustomerBehavior* next = NextMember(customer)) next->customerState = CustomerState::ExitRestaurant;
  }
};

}  // namespace
ZEVE_REGISTER_TASK(NextCustomerStandUp);
}  // namespace StateMachine
