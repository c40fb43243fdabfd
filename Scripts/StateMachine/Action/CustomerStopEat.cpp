#include "Engine/Graphs/TaskRegistry.h"
#include "Scripts/Furniture/SingleInteract/CustomerEatTimer.h"
#include "Scripts/StateMachine/CustomerTask.h"

namespace StateMachine {
namespace {

// Stops the eating timer of the customer's seat.
class CustomerStopEat : public CustomerAction {
 public:
  void Act(CustomerBehavior& customer, zeve::Graphs::TaskContext&) override {
    if (auto* seat = SeatOf(&customer); seat && seat->eatTimer) seat->eatTimer->StopTimer();
  }
};

}  // namespace
ZEVE_REGISTER_TASK(CustomerStopEat);
}  // namespace StateMachine
