/*
 * Registers a graph task that passes the clip chosen in its settings to the bound
 * AnimalWalkAnimation and reports Success at once, without waiting for the clip to end.
 */
#include "Engine/Graphs/TaskRegistry.h"
#include "Scripts/Farm/AnimalWalkAnimation.h"
#include "Scripts/StateMachine/TaskNames.h"

namespace StateMachine {
namespace {

// Plays a land-animal clip.
class AnimalPlayAnimation : public zeve::Graphs::ActionTask {
 public:
  void Bind(zeve::Graphs::Binder& b) override {
    b.Object("animalWalkAnimation", animalWalkAnimation);
    // kAnimalWalkNames supplies the names for the enum setting; Idle stays in force unless the
    // setting replaces it.
    b.Setting("animation", animation, kAnimalWalkNames);
  }
  zeve::Graphs::Status OnExecute(zeve::Graphs::TaskContext& ctx) override {
    AnimalWalkAnimation* c = animalWalkAnimation.Get(ctx);
    if (!c) return zeve::Graphs::Status::Failure;
    c->PlayAnimation(animation);
    return zeve::Graphs::Status::Success;
  }

 private:
  zeve::Graphs::ObjectIn<AnimalWalkAnimation> animalWalkAnimation;
  AnimalWalk animation = AnimalWalk::Idle;
};

}  // namespace
ZEVE_REGISTER_TASK(AnimalPlayAnimation);
}  // namespace StateMachine
