#pragma once
// One running copy of a graph: its nodes with their task objects, bound to one blackboard.
// Built once per owner and graph; restarting only resets node state, so a tick allocates nothing.
//
// Results per tick: sequence runs children in order and fails at the first failure; selector
// succeeds at the first success; parallel runs all until one fails (the others are stopped) or
// all succeed; repeat starts its child again on the tick after it ends, `times` times (0 =
// forever); repeat-until starts it again until it ends with the wanted result; inverter swaps
// success and failure; succeeder turns both into success; wait succeeds once its seconds have
// passed; wait-until succeeds on the first tick its condition holds; a condition task succeeds
// when true. Composites remember the running child and carry on from it on the next tick.
#include <memory>
#include <vector>

#include "Engine/Graphs/GraphLibrary.h"

namespace zeve::Graphs {

class GraphRunner {
 public:
  // Sub-graphs are taken from the library and inlined. Binding problems go to `errors`.
  GraphRunner(const GraphAsset& asset, Blackboard& blackboard, std::vector<GraphError>& errors);

  // One tick of the root (scaled seconds in ctx.deltaTime). Running while the graph goes on.
  Status Tick(TaskContext& ctx);
  // Leaves every running node; running action tasks get OnStop. The next tick starts afresh.
  void Stop(TaskContext& ctx);
  // During a tick: nothing more runs in it; the caller stops the graph when the tick returns.
  void Halt() { halted_ = true; }
  bool isRunning() const { return !nodes_.empty() && nodes_[root_].running; }
  std::size_t nodeCount() const { return nodes_.size(); }

 private:
  struct RunNode {
    NodeKind kind = NodeKind::Sequence;
    int firstChild = 0, childCount = 0;  // range in children_
    int times = 0;
    Status until = Status::Success;
    std::unique_ptr<Task> task;
    ActionTask* action = nullptr;
    ConditionTask* condition = nullptr;
    In<float> seconds;
    // state of the current run
    bool running = false;
    bool finished = false;  // a parallel's child that has ended in this run
    int index = 0;
    int count = 0;
    float elapsed = 0;
  };
  int Add(const GraphAsset& graph, int def, Blackboard& blackboard, std::vector<GraphError>& errors, int depth);
  Status TickNode(int n, TaskContext& ctx);
  Status Step(RunNode& node, bool starting, TaskContext& ctx);
  void Abort(int n, TaskContext& ctx);
  int Child(const RunNode& node, int i) const { return children_[node.firstChild + i]; }

  std::vector<RunNode> nodes_;
  std::vector<int> children_;
  int root_ = 0;
  bool halted_ = false;
};

}  // namespace zeve::Graphs
