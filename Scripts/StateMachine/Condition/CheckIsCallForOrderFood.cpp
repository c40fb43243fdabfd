#include "Engine/Graphs/TaskRegistry.h"
#include "Scripts/StateMachine/CustomerTask.h"

namespace StateMachine {
namespace {

// The table's call-for-order flag is set.
class CheckIsCallForOrderFood : public CustomerCondition {
 public:
  bool Check(CustomerBehavior& customer) override {
    auto* table = TableOf(&customer);
    return table && table->callForOrderFood;
  }
};

}  // namespace
ZEVE_REGISTER_TASK(CheckIsCallForOrderFood);
}  // namespace StateMachine
