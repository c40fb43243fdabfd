#include "Engine/Graphs/TaskRegistry.h"
#include "Scripts/Animation/CharacterAnimation.h"

namespace StateMachine {
namespace {

// The character's last idle or sit clip has ended.
class IsAnimationEnd : public zeve::Graphs::ConditionTask {
 public:
  void Bind(zeve::Graphs::Binder& b) override { b.Object("characterAnimation", characterAnimation); }
  bool OnCheck(zeve::Graphs::TaskContext& ctx) override {
    CharacterAnimation* c = characterAnimation.Get(ctx);
    return c && (c->isAnimationEnd);
  }

 private:
  zeve::Graphs::ObjectIn<CharacterAnimation> characterAnimation;
};

}  // namespace
ZEVE_REGISTER_TASK(IsAnimationEnd);
}  // namespace StateMachine
