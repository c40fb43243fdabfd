/*
 * Registers a graph task that hands its configured flag to the bound AnimalWalkAnimation through
 * SetCanMove, then reports Success in the same call.
 */
#include "Engine/Graphs/TaskRegistry.h"
#include "Scripts/Farm/AnimalWalkAnimation.h"

namespace StateMachine {
namespace {

// Switches the land animal's walking on or off.
class AnimalSetCanMove : public zeve::Graphs::ActionTask {
 public:
  void Bind(zeve::Graphs::Binder& b) override {
    b.Object("animalWalkAnimation", animalWalkAnimation);
    b.Setting("value", value);
  }
  zeve::Graphs::Status OnExecute(zeve::Graphs::TaskContext& ctx) override {
    AnimalWalkAnimation* c = animalWalkAnimation.Get(ctx);
    if (!c) return zeve::Graphs::Status::Failure;
    c->SetCanMove(value);
    return zeve::Graphs::Status::Success;
  }

 private:
  zeve::Graphs::ObjectIn<AnimalWalkAnimation> animalWalkAnimation;
  // A task whose setting is left alone switches walking off, since the default is false.
  bool value = false;
};

}  // namespace
ZEVE_REGISTER_TASK(AnimalSetCanMove);
}  // namespace StateMachine
