#include "Engine/Graphs/TaskRegistry.h"
#include "Scripts/StateMachine/CustomerTask.h"

namespace StateMachine {
namespace {

// Every member of the table has finished eating.
class CheckCanCallForPayBill : public CustomerCondition {
 public:
  bool Check(CustomerBehavior& customer) override {
    auto* table = TableOf(&customer);
    return table && table->canCallForPayBill;
  }
};

}  // namespace
ZEVE_REGISTER_TASK(CheckCanCallForPayBill);
}  // namespace StateMachine
