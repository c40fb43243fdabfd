#include "Engine/Graphs/TaskRegistry.h"
#include "Scripts/AI/AIMove.h"

namespace StateMachine {
namespace {

// Another path follower stands on the same cell; false off the grid.
class IsHaveTwoAiInGrid : public zeve::Graphs::ConditionTask {
 public:
  void Bind(zeve::Graphs::Binder& b) override { b.Object("aiMove", aiMove); }
  bool OnCheck(zeve::Graphs::TaskContext& ctx) override {
    AIMove* c = aiMove.Get(ctx);
    return c && (c->CheckIsHaveTwoAiInGrid());
  }

 private:
  zeve::Graphs::ObjectIn<AIMove> aiMove;
};

}  // namespace
ZEVE_REGISTER_TASK(IsHaveTwoAiInGrid);
}  // namespace StateMachine
