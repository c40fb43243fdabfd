/*
 * Goes from the customer to its table and on to the table's talk component, which gives the
 * answer.
 */
#include "Engine/Graphs/TaskRegistry.h"
#include "Scripts/Impression/CustomerTalkInTable.h"
#include "Scripts/StateMachine/CustomerTask.h"

namespace StateMachine {
namespace {

// The table's conversation is going on.
class CheckIsCustomerTalking : public CustomerCondition {
 public:
  bool Check(CustomerBehavior& customer) override {
    auto* table = TableOf(&customer);
    // A missing table or talk component counts as no conversation.
    return table && table->customerTalkInTable && table->customerTalkInTable->GetIsTalking();
  }
};

}  // namespace
ZEVE_REGISTER_TASK(CheckIsCustomerTalking);
}  // namespace StateMachine
