/*
 * Registers a graph task that, on execution, fetches the bound AnimalWalkAnimation and calls
 * ChangeFacing on it, finishing within that one call and never staying Running.
 */
#include "Engine/Graphs/TaskRegistry.h"
#include "Scripts/Farm/AnimalWalkAnimation.h"

namespace StateMachine {
namespace {

// Turns the land animal towards its walk target.
class AnimalChangeFacing : public zeve::Graphs::ActionTask {
 public:
  void Bind(zeve::Graphs::Binder& b) override { b.Object("animalWalkAnimation", animalWalkAnimation); }
  zeve::Graphs::Status OnExecute(zeve::Graphs::TaskContext& ctx) override {
    AnimalWalkAnimation* c = animalWalkAnimation.Get(ctx);
    // An unresolved component ends the task as Failure, before the pointer is used.
    if (!c) return zeve::Graphs::Status::Failure;
    c->ChangeFacing();
    return zeve::Graphs::Status::Success;
  }

 private:
  zeve::Graphs::ObjectIn<AnimalWalkAnimation> animalWalkAnimation;
};

}  // namespace
ZEVE_REGISTER_TASK(AnimalChangeFacing);
}  // namespace StateMachine
