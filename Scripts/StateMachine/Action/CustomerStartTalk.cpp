#include "Engine/Graphs/TaskRegistry.h"
#include "Engine/Core/Random.h"
#include "Scripts/Impression/CustomerTalkInTable.h"
#include "Scripts/StateMachine/CustomerTask.h"

namespace StateMachine {
namespace {

// Gives the customer a turn in its table's conversation, as long as a draw from its talk range.
class CustomerStartTalk : public CustomerAction {
 public:
  void Act(CustomerBehavior& customer, zeve::Graphs::TaskContext&) override {
    auto* table = TableOf(&customer);
    if (table && table->customerTalkInTable)
      table->customerTalkInTable->StartTalk(&customer, zeve::Random::Range(customer.talkTime.x, customer.talkTime.y));
  }
};

}  // namespace
ZEVE_REGISTER_TASK(CustomerStartTalk);
}  // namespace StateMachine
