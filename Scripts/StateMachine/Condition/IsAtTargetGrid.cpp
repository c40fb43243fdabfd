#include "Engine/Graphs/TaskRegistry.h"
#include "Engine/Core/GameObject.h"

namespace StateMachine {
namespace {

// At most 0.01 apart in x, y and z (unlike the animals' strict, flat test).
class IsAtTargetGrid : public zeve::Graphs::ConditionTask {
 public:
  void Bind(zeve::Graphs::Binder& b) override {
    b.Object("thisTransform", thisTransform);
    b.Object("targetTransform", targetTransform);
  }
  bool OnCheck(zeve::Graphs::TaskContext& ctx) override {
    zeve::GameObject* self = thisTransform.Get(ctx);
    zeve::GameObject* target = targetTransform.Get(ctx);
    return self && target &&
           zeve::Vector3::Distance(self->transform().position(), target->transform().position()) <= 0.01f;
  }

 private:
  zeve::Graphs::ObjectIn<zeve::GameObject> thisTransform, targetTransform;
};

}  // namespace
ZEVE_REGISTER_TASK(IsAtTargetGrid);
}  // namespace StateMachine
