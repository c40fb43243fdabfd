/*
 * Leaves the decision about hunger to the component's own IsHungry and adds only the null case.
 */
#include "Engine/Graphs/TaskRegistry.h"
#include "Scripts/Farm/AnimalWaterAnimation.h"

namespace StateMachine {
namespace {

// The stable waits for food.
class AnimalWaterIsHungry : public zeve::Graphs::ConditionTask {
 public:
  void Bind(zeve::Graphs::Binder& b) override { b.Object("animalWaterAnimation", animalWaterAnimation); }
  bool OnCheck(zeve::Graphs::TaskContext& ctx) override {
    AnimalWaterAnimation* c = animalWaterAnimation.Get(ctx);
    // False can mean not hungry or no component at all, so it does not prove the animal is fed.
    return c && (c->IsHungry());
  }

 private:
  zeve::Graphs::ObjectIn<AnimalWaterAnimation> animalWaterAnimation;
};

}  // namespace
ZEVE_REGISTER_TASK(AnimalWaterIsHungry);
}  // namespace StateMachine
