// The runner's own condition on a bool variable, so a graph can branch on what its tasks set.
#include "Engine/Graphs/TaskRegistry.h"

namespace zeve::Graphs {
namespace {

class CheckBool : public ConditionTask {
 public:
  void Bind(Binder& b) override {
    b.Input("value", value);
    b.Setting("equals", equals);
  }
  bool OnCheck(TaskContext& ctx) override { return value.Get(ctx) == equals; }
  std::string Label() const override { return equals ? "Is True" : "Is False"; }

 private:
  In<bool> value;
  bool equals = true;
};

}  // namespace
ZEVE_REGISTER_TASK(CheckBool);
}  // namespace zeve::Graphs
