/*
 * Answers from a flag that the walk animation component keeps; the check measures no time and
 * changes nothing.
 */
#include "Engine/Graphs/TaskRegistry.h"
#include "Scripts/Farm/AnimalWalkAnimation.h"

namespace StateMachine {
namespace {

// The land animal's last clip has ended.
class AnimalIsAnimationEnd : public zeve::Graphs::ConditionTask {
 public:
  void Bind(zeve::Graphs::Binder& b) override { b.Object("animalWalkAnimation", animalWalkAnimation); }
  bool OnCheck(zeve::Graphs::TaskContext& ctx) override {
    AnimalWalkAnimation* c = animalWalkAnimation.Get(ctx);
    // A missing component gives false, the same answer as a clip that has not ended.
    return c && (c->isAnimationEnd);
  }

 private:
  zeve::Graphs::ObjectIn<AnimalWalkAnimation> animalWalkAnimation;
};

}  // namespace
ZEVE_REGISTER_TASK(AnimalIsAnimationEnd);
}  // namespace StateMachine
