/*
 * Graph condition that fetches the bound employee on each check and hands on the answer of its
 * CheckIsBareHand.
 */
#include "Engine/Graphs/TaskRegistry.h"
#include "Scripts/Character/Employee/CharacterWorkBehavior.h"

namespace StateMachine {
namespace {

// The employee carries nothing (and remembers it in IsBareHand).
class IsBareHand : public zeve::Graphs::ConditionTask {
 public:
  void Bind(zeve::Graphs::Binder& b) override { b.Object("characterWorkBehavior", characterWorkBehavior); }
  bool OnCheck(zeve::Graphs::TaskContext& ctx) override {
    CharacterWorkBehavior* c = characterWorkBehavior.Get(ctx);
    // A missing employee gives false as well, so false alone does not mean that something is
    // carried.
    return c && (c->CheckIsBareHand());
  }

 private:
  zeve::Graphs::ObjectIn<CharacterWorkBehavior> characterWorkBehavior;
};

}  // namespace
ZEVE_REGISTER_TASK(IsBareHand);
}  // namespace StateMachine
