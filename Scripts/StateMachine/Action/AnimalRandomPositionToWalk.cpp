/*
 * Registers a graph task that asks the bound AnimalWalkAnimation for a new target and finishes in
 * the same call; it does not wait for the walk itself.
 */
#include "Engine/Graphs/TaskRegistry.h"
#include "Scripts/Farm/AnimalWalkAnimation.h"

namespace StateMachine {
namespace {

// Picks a new walk target near the middle of the stable.
class AnimalRandomPositionToWalk : public zeve::Graphs::ActionTask {
 public:
  void Bind(zeve::Graphs::Binder& b) override { b.Object("animalWalkAnimation", animalWalkAnimation); }
  zeve::Graphs::Status OnExecute(zeve::Graphs::TaskContext& ctx) override {
    AnimalWalkAnimation* c = animalWalkAnimation.Get(ctx);
    // Failure here means the component did not resolve, not that no position was found.
    if (!c) return zeve::Graphs::Status::Failure;
    c->RandomPositionToWalk();
    return zeve::Graphs::Status::Success;
  }

 private:
  zeve::Graphs::ObjectIn<AnimalWalkAnimation> animalWalkAnimation;
};

}  // namespace
ZEVE_REGISTER_TASK(AnimalRandomPositionToWalk);
}  // namespace StateMachine
