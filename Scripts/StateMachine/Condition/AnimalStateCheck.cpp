/*
 * Compares the state held by an animal's stable with the one set in the graph, reaching the stable
 * through the bound walk animation.
 */
#include "Engine/Graphs/TaskRegistry.h"
#include "Scripts/Farm/AnimalWalkAnimation.h"
#include "Scripts/Furniture/SingleInteract/AnimalStableFurniture.h"
#include "Scripts/StateMachine/TaskNames.h"

namespace StateMachine {
namespace {

// The land animal's stable is in the given state.
class AnimalStateCheck : public zeve::Graphs::ConditionTask {
 public:
  void Bind(zeve::Graphs::Binder& b) override {
    b.Object("animalWalkAnimation", animalWalkAnimation);
    b.Setting("animalState", animalState, kAnimalStateNames);
  }
  bool OnCheck(zeve::Graphs::TaskContext& ctx) override {
    AnimalWalkAnimation* animal = animalWalkAnimation.Get(ctx);
    // Both links are tested before the state is read, so an animal without a stable gives false
    // for each setting, Hungry included.
    return animal && animal->animalStableFurniture && animal->animalStableFurniture->animalState == animalState;
  }

 private:
  zeve::Graphs::ObjectIn<AnimalWalkAnimation> animalWalkAnimation;
  Furniture::SingleInteract::AnimalState animalState = Furniture::SingleInteract::AnimalState::Hungry;
};

}  // namespace
ZEVE_REGISTER_TASK(AnimalStateCheck);
}  // namespace StateMachine
