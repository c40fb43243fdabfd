#include "Engine/Graphs/TaskRegistry.h"
#include "Scripts/StateMachine/CustomerTask.h"

namespace StateMachine {
namespace {

// Seats the customer at its table.
class CustomerSitDown : public CustomerAction {
 public:
  void Act(CustomerBehavior& customer, zeve::Graphs::TaskContext&) override { customer.SetPositionRotationToSit(); }
};

}  // namespace
ZEVE_REGISTER_TASK(CustomerSitDown);
}  // namespace StateMachine
