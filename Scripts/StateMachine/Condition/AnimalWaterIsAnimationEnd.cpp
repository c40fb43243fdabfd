/*
 * Reads the end flag from the bound water animation component and reports it unchanged; the check
 * does not reset it.
 */
#include "Engine/Graphs/TaskRegistry.h"
#include "Scripts/Farm/AnimalWaterAnimation.h"

namespace StateMachine {
namespace {

// The water animal's last clip has ended.
class AnimalWaterIsAnimationEnd : public zeve::Graphs::ConditionTask {
 public:
  void Bind(zeve::Graphs::Binder& b) override { b.Object("animalWaterAnimation", animalWaterAnimation); }
  bool OnCheck(zeve::Graphs::TaskContext& ctx) override {
    AnimalWaterAnimation* c = animalWaterAnimation.Get(ctx);
    // The null test comes first, so an unresolved component reads as a clip that has not ended.
    return c && (c->isAnimationEnd);
  }

 private:
  zeve::Graphs::ObjectIn<AnimalWaterAnimation> animalWaterAnimation;
};

}  // namespace
ZEVE_REGISTER_TASK(AnimalWaterIsAnimationEnd);
}  // namespace StateMachine
