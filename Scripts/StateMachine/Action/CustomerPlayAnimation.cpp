/*
 * Registers a graph task that translates the shared AnimationState setting into the idle, move or
 * sit call of a CharacterAnimation. Execution fetches the component, resets it, then picks one
 * call by state. The task ends in that same call, so timing a clip is left to the graph.
 */
#include "Engine/Graphs/TaskRegistry.h"
#include "Engine/Core/Log.h"
#include "Scripts/Animation/AnimationState.h"
#include "Scripts/Animation/CharacterAnimation.h"
#include "Scripts/Save/SaveSystem.h"
#include "Scripts/StateMachine/TaskNames.h"

namespace StateMachine {
namespace {

// Plays the idle, walk or sit clip the state names; the others have no customer clip.
class CustomerPlayAnimation : public zeve::Graphs::ActionTask {
 public:
  void Bind(zeve::Graphs::Binder& b) override {
    b.Object("characterAnimation", characterAnimation);
    b.Setting("animationState", animationState, kAnimationStateNames);
  }
  zeve::Graphs::Status OnExecute(zeve::Graphs::TaskContext& ctx) override {
    CharacterAnimation* animation = characterAnimation.Get(ctx);
    if (!animation) return zeve::Graphs::Status::Failure;
    // The reset comes before the switch so the new clip does not start from values of the last
    // one. It also runs for states that play nothing below.
    animation->ResetValueBeforePlayAnimation();
    using A = AnimationState;
    switch (animationState) {
      case A::Idle: animation->PlayIdleAnimation(IdleAnimation::Idle); break;
      case A::Happy: animation->PlayIdleAnimation(IdleAnimation::Happy); break;
      case A::Walk: animation->PlayMoveAnimation(MoveAnimation::Move); break;
      case A::SitStart: animation->PlaySitAnimation(SitAnimation::SitStart); break;
      case A::SitEnd: animation->PlaySitAnimation(SitAnimation::SitEnd); break;
      case A::SitIdle1: animation->PlaySitAnimation(SitAnimation::SitIdle1); break;
      case A::SitTalk1: animation->PlaySitAnimation(SitAnimation::SitTalk1); break;
      case A::SitTalk2: animation->PlaySitAnimation(SitAnimation::SitTalk2); break;
      case A::SitTalk3: animation->PlaySitAnimation(SitAnimation::SitTalk3); break;
      case A::SitEat: animation->PlaySitAnimation(SitAnimation::SitEat); break;
      case A::SitHappy: animation->PlaySitAnimation(SitAnimation::SitHappy); break;
      // These two states are accepted but start no clip; with the save system's debug flag on, the
      // log names the state through Label(). The remaining unlisted states pass silently, and the
      // task still succeeds.
      case A::Talk:
      case A::SitIdle2:
        if (Save::SaveSystem::IsShowDebug) zeve::Log::Info(Label() + " : Don't Have");
        break;
      default: break;
    }
    return zeve::Graphs::Status::Success;
  }
  std::string Label() const override {
    return std::string("Play Animation : ") + NameOf(kAnimationStateNames, static_cast<int>(animationState));
  }

 private:
  zeve::Graphs::ObjectIn<CharacterAnimation> characterAnimation;
  AnimationState animationState = AnimationState::Idle;
};

}  // namespace
ZEVE_REGISTER_TASK(CustomerPlayAnimation);
}  // namespace StateMachine
