#include "Engine/Graphs/TaskRegistry.h"
#include "Scripts/StateMachine/CustomerTask.h"

namespace StateMachine {
namespace {

// Ends the visit; the nearest door opens.
class ReturnToCustomerPool : public CustomerAction {
 public:
  void Act(CustomerBehavior& customer, zeve::Graphs::TaskContext&) override { customer.ReturnToPool(true); }
};

}  // namespace
ZEVE_REGISTER_TASK(ReturnToCustomerPool);
}  // namespace StateMachine
