#include "Engine/Graphs/TaskRegistry.h"
#include "Scripts/StateMachine/CustomerTask.h"

namespace StateMachine {
namespace {

// Stands the customer up from its table.
class CustomerStandUp : public CustomerAction {
 public:
  void Act(CustomerBehavior& customer, zeve::Graphs::TaskContext&) override { customer.SetPositionRotationToStand(); }
};

}  // namespace
ZEVE_REGISTER_TASK(CustomerStandUp);
}  // namespace StateMachine
