/*
 * Resolves the bound path follower and passes the enable flag to its SetCanMove, finishing within
 * that one call.
 */
#include "Engine/Graphs/TaskRegistry.h"
#include "Scripts/AI/AIMove.h"

namespace StateMachine {
namespace {

// Switches a path follower's movement on or off.
class SetMove : public zeve::Graphs::ActionTask {
 public:
  void Bind(zeve::Graphs::Binder& b) override {
    b.Object("aiMove", aiMove);
    b.Input("isEnable", isEnable);
  }
  zeve::Graphs::Status OnExecute(zeve::Graphs::TaskContext& ctx) override {
    AIMove* c = aiMove.Get(ctx);
    // Without a follower the flag is never read, and the graph gets Failure instead of Success.
    if (!c) return zeve::Graphs::Status::Failure;
    c->SetCanMove(isEnable.Get(ctx));
    return zeve::Graphs::Status::Success;
  }

 private:
  zeve::Graphs::ObjectIn<AIMove> aiMove;
  zeve::Graphs::In<bool> isEnable;
};

}  // namespace
ZEVE_REGISTER_TASK(SetMove);
}  // namespace StateMachine
