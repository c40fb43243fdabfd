#include "Engine/Graphs/TaskRegistry.h"
#include "Scripts/Impression/CustomerTalkInTable.h"
#include "Scripts/StateMachine/CustomerTask.h"

namespace StateMachine {
namespace {

// Ends the customer's turn in its table's conversation.
class CustomerStopTalk : public CustomerAction {
 public:
  void Act(CustomerBehavior& customer, zeve::Graphs::TaskContext&) override {
    auto* table = TableOf(&customer);
    if (table && table->customerTalkInTable) table->customerTalkInTable->StopTalk(&customer);
  }
};

}  // namespace
ZEVE_REGISTER_TASK(CustomerStopTalk);
}  // namespace StateMachine
