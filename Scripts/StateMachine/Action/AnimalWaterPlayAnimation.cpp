/*
 * Registers a graph task that forwards the clip chosen in its settings to the bound
 * AnimalWaterAnimation; Success means the clip was requested, not that it has finished playing.
 */
#include "Engine/Graphs/TaskRegistry.h"
#include "Scripts/Farm/AnimalWaterAnimation.h"
#include "Scripts/StateMachine/TaskNames.h"

namespace StateMachine {
namespace {

// Plays a water-animal clip.
class AnimalWaterPlayAnimation : public zeve::Graphs::ActionTask {
 public:
  void Bind(zeve::Graphs::Binder& b) override {
    b.Object("animalWaterAnimation", animalWaterAnimation);
    b.Setting("animation", animation, kAnimalWaterNames);
  }
  zeve::Graphs::Status OnExecute(zeve::Graphs::TaskContext& ctx) override {
    AnimalWaterAnimation* c = animalWaterAnimation.Get(ctx);
    // Failure is returned just for an unresolved component; the clip request itself reports
    // nothing back.
    if (!c) return zeve::Graphs::Status::Failure;
    c->PlayAnimation(animation);
    return zeve::Graphs::Status::Success;
  }

 private:
  zeve::Graphs::ObjectIn<AnimalWaterAnimation> animalWaterAnimation;
  AnimalWater animation = AnimalWater::Idle;
};

}  // namespace
ZEVE_REGISTER_TASK(AnimalWaterPlayAnimation);
}  // namespace StateMachine
