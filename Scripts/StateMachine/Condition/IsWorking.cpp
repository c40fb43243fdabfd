/*
 * Graph condition that fetches the bound employee on each check and reports its isWorking flag.
 */
#include "Engine/Graphs/TaskRegistry.h"
#include "Scripts/Character/Employee/CharacterWorkBehavior.h"

namespace StateMachine {
namespace {

// The employee is inside a timed interaction.
class IsWorking : public zeve::Graphs::ConditionTask {
 public:
  void Bind(zeve::Graphs::Binder& b) override { b.Object("characterWorkBehavior", characterWorkBehavior); }
  bool OnCheck(zeve::Graphs::TaskContext& ctx) override {
    CharacterWorkBehavior* c = characterWorkBehavior.Get(ctx);
    // EmployeeReserveAction::Act refuses on this same flag, so a graph can test it before trying
    // to reserve.
    return c && (c->isWorking);
  }

 private:
  zeve::Graphs::ObjectIn<CharacterWorkBehavior> characterWorkBehavior;
};

}  // namespace
ZEVE_REGISTER_TASK(IsWorking);
}  // namespace StateMachine
