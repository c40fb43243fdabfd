/*
 * Registers a graph task that starts one of two opposite fades on the bound AnimalWaterAnimation
 * and reports Success straight away, so the graph moves on without waiting for the colour change.
 */
#include "Engine/Graphs/TaskRegistry.h"
#include "Scripts/Farm/AnimalWaterAnimation.h"

namespace StateMachine {
namespace {

// Fades the water animal in or out.
class AnimalWaterFade : public zeve::Graphs::ActionTask {
 public:
  void Bind(zeve::Graphs::Binder& b) override {
    b.Object("animalWaterAnimation", animalWaterAnimation);
    b.Setting("isFadeIn", isFadeIn);
  }
  zeve::Graphs::Status OnExecute(zeve::Graphs::TaskContext& ctx) override {
    AnimalWaterAnimation* c = animalWaterAnimation.Get(ctx);
    if (!c) return zeve::Graphs::Status::Failure;
    if (isFadeIn)
      c->FadeColorIn();
    else
      c->FadeColorOut();
    return zeve::Graphs::Status::Success;
  }

 private:
  zeve::Graphs::ObjectIn<AnimalWaterAnimation> animalWaterAnimation;
  // The default, false, takes the FadeColorOut branch.
  bool isFadeIn = false;
};

}  // namespace
ZEVE_REGISTER_TASK(AnimalWaterFade);
}  // namespace StateMachine
