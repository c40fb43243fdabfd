#include "Engine/Graphs/TaskRegistry.h"
#include "Scripts/Furniture/SingleInteract/CustomerEatTimer.h"
#include "Scripts/StateMachine/CustomerTask.h"

namespace StateMachine {
namespace {

// Starts the eating timer of the customer's seat.
class CustomerStartEat : public CustomerAction {
 public:
  void Act(CustomerBehavior& customer, zeve::Graphs::TaskContext&) override {
    if (auto* seat = SeatOf(&customer); seat && seat->eatTimer) seat->eatTimer->StartTimer();
  }
};

}  // namespace
ZEVE_REGISTER_TASK(CustomerStartEat);
}  // namespace StateMachine
