#include "Engine/Graphs/TaskRegistry.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Scripts/Character/Customer/CustomerBehavior.h"

namespace StateMachine {
namespace {

enum class SetTo { False = 0, True = 1, Toggle = 2 };

// Waits, then sets, clears or flips a bool variable. A random wait is drawn from the customer's
// rest range; a graph without a customer uses the fixed wait instead. Stopped early, it leaves
// the variable as it was.
class DelayToSetBool : public zeve::Graphs::ActionTask {
 public:
  void Bind(zeve::Graphs::Binder& b) override {
    b.Variable("boolVariable", boolVariable);
    b.Setting("setTo", setTo, {"False", "True", "Toggle"});
    b.Input("waitTime", waitTime);
    b.Input("isRandom", isRandom);
    b.Object("customerBehavior", customerBehavior, true);
  }
  zeve::Graphs::Status OnExecute(zeve::Graphs::TaskContext& ctx) override {
    wait = waitTime.Get(ctx);
    if (isRandom.Get(ctx)) {
      if (CustomerBehavior* customer = customerBehavior.Get(ctx))
        wait = zeve::Random::Range(customer->waitToRestLimitTime.x, customer->waitToRestLimitTime.y);
      else
        zeve::Log::Warning("DelayToSetBool on " + ctx.owner.Path() +
                           " asks for a customer's random wait without a customer; it waits its fixed time");
    }
    return zeve::Graphs::Status::Running;
  }
  zeve::Graphs::Status OnUpdate(zeve::Graphs::TaskContext& ctx) override {
    if (ctx.elapsedTime < wait) return zeve::Graphs::Status::Running;
    const bool value = setTo == SetTo::Toggle ? !boolVariable.Get(ctx) : setTo == SetTo::True;
    boolVariable.Set(ctx, value);
    return zeve::Graphs::Status::Success;
  }

 private:
  zeve::Graphs::In<bool> boolVariable;
  SetTo setTo = SetTo::True;
  zeve::Graphs::In<float> waitTime{1.0f};
  zeve::Graphs::In<bool> isRandom;
  zeve::Graphs::ObjectIn<CustomerBehavior> customerBehavior;
  float wait = 0;  // drawn when it starts
};

}  // namespace
ZEVE_REGISTER_TASK(DelayToSetBool);
}  // namespace StateMachine
