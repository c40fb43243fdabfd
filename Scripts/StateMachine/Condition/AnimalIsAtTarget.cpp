#include "Engine/Graphs/TaskRegistry.h"
#include "Scripts/Farm/AnimalWalkAnimation.h"

namespace StateMachine {
namespace {

// Below 0.01 from the walk target in x and y; depth does not count.
class AnimalIsAtTarget : public zeve::Graphs::ConditionTask {
 public:
  void Bind(zeve::Graphs::Binder& b) override { b.Object("animalWalkAnimation", animalWalkAnimation); }
  bool OnCheck(zeve::Graphs::TaskContext& ctx) override {
    AnimalWalkAnimation* c = animalWalkAnimation.Get(ctx);
    return c && (c->IsAtTarget());
  }

 private:
  zeve::Graphs::ObjectIn<AnimalWalkAnimation> animalWalkAnimation;
};

}  // namespace
ZEVE_REGISTER_TASK(AnimalIsAtTarget);
}  // namespace StateMachine
