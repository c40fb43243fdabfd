/*
 * Passes on the isJumpMove flag of the bound water animation, so a graph can branch on it without
 * changing it.
 */
#include "Engine/Graphs/TaskRegistry.h"
#include "Scripts/Farm/AnimalWaterAnimation.h"

namespace StateMachine {
namespace {

// The water animal jumps while it moves.
class AnimalWaterIsJumpMove : public zeve::Graphs::ConditionTask {
 public:
  void Bind(zeve::Graphs::Binder& b) override { b.Object("animalWaterAnimation", animalWaterAnimation); }
  bool OnCheck(zeve::Graphs::TaskContext& ctx) override {
    AnimalWaterAnimation* c = animalWaterAnimation.Get(ctx);
    // With no component the answer is false, as it is for an animal whose flag is off.
    return c && (c->isJumpMove);
  }

 private:
  zeve::Graphs::ObjectIn<AnimalWaterAnimation> animalWaterAnimation;
};

}  // namespace
ZEVE_REGISTER_TASK(AnimalWaterIsJumpMove);
}  // namespace StateMachine
