/*
 * Turns a graph asset into a flat array of nodes and runs it as a behaviour tree. Add builds the
 * array depth first, putting a sub-graph's nodes in place of the node that names it. Each tick
 * then descends from the root through TickNode, which keeps the running state and elapsed time,
 * and Step, which applies the rule of the node's kind. Halting only makes the descent unwind; Stop
 * must follow to end the nodes still marked as running.
 */
#include "Engine/Graphs/GraphRunner.h"

#include "Engine/Core/GameObject.h"

namespace zeve::Graphs {
namespace {
// Sub-graph cycles are refused at load; this only keeps a hand-built asset from recursing away.
constexpr int kMaxInlineDepth = 32;
}

GraphRunner::GraphRunner(const GraphAsset& asset, Blackboard& blackboard, std::vector<GraphError>& errors) {
  if (asset.root < 0) return;
  root_ = Add(asset, asset.root, blackboard, errors, 0);
  // One failed node discards the whole tree, so a node count of zero tells the caller that nothing
  // can run.
  if (root_ < 0) {
    nodes_.clear();
    root_ = 0;
  }
}

int GraphRunner::Add(const GraphAsset& graph, int def, Blackboard& blackboard, std::vector<GraphError>& errors,
                     int depth) {
  const NodeDef& d = graph.nodes[def];
  if (d.kind == NodeKind::SubGraph) {
    const GraphAsset* sub = GraphLibrary::Find(d.graph);
    if (!sub || sub->root < 0 || depth >= kMaxInlineDepth) {
      errors.push_back({graph.file, d.path + "/graph", "no loaded graph '" + d.graph + "'"});
      return -1;
    }
    return Add(*sub, sub->root, blackboard, errors, depth + 1);
  }
  // Indices are gathered locally because nested calls append their own ranges to children_. For a
  // sequence of A and an inner sequence of B and C, the nodes become A=0, B=1, C=2, inner=3,
  // outer=4, and children_ holds 1, 2, 0, 3: the inner range starts at 0, the outer at 2.
  std::vector<int> kids;
  for (int c : d.children) {
    int k = Add(graph, c, blackboard, errors, depth);
    if (k < 0) return -1;
    kids.push_back(k);
  }
  RunNode node;
  node.kind = d.kind;
  node.times = d.times;
  node.until = d.until;
  if (d.kind == NodeKind::Task) {
    node.task = d.task->make();
    // Binding problems are only collected in errors and the node is still added, so a caller must
    // check errors as well as the node count.
    Binder binder(d.binding, graph.file, d.path, d.task->name, blackboard, errors);
    node.task->Bind(binder);
    binder.Finish();
    if (d.task->kind == TaskKind::Action) node.action = static_cast<ActionTask*>(node.task.get());
    else node.condition = static_cast<ConditionTask*>(node.task.get());
  } else if (d.kind == NodeKind::Wait) {
    Binder binder(d.binding, graph.file, d.path, "wait", blackboard, errors);
    binder.Input("seconds", node.seconds);
  }
  node.firstChild = static_cast<int>(children_.size());
  node.childCount = static_cast<int>(kids.size());
  children_.insert(children_.end(), kids.begin(), kids.end());
  nodes_.push_back(std::move(node));
  return static_cast<int>(nodes_.size()) - 1;
}

Status GraphRunner::Tick(TaskContext& ctx) {
  halted_ = false;
  if (nodes_.empty()) return Status::Failure;
  Status s = TickNode(root_, ctx);
  return halted_ ? Status::Running : s;
}

Status GraphRunner::TickNode(int n, TaskContext& ctx) {
  // An owner destroyed by one of its own tasks runs nothing more.
  if (halted_ || ctx.owner.IsDestroying()) {
    halted_ = true;
    return Status::Running;
  }
  RunNode& node = nodes_[n];
  const bool starting = !node.running;
  if (starting) {
    node.running = true;
    node.index = node.count = 0;
    node.elapsed = 0;
  } else {
    node.elapsed += ctx.deltaTime;
  }
  Status s = Step(node, starting, ctx);
  // A task that ended in the halting tick is cleared here and gets no OnStop later. Its parents
  // see Running, stay marked and are left for Stop.
  if (s != Status::Running) node.running = false;
  if (halted_) return Status::Running;  // what still runs is ended by the owner's stop
  return s;
}

Status GraphRunner::Step(RunNode& node, bool starting, TaskContext& ctx) {
  switch (node.kind) {
    case NodeKind::Sequence:
    case NodeKind::Selector: {
      const Status stop = node.kind == NodeKind::Sequence ? Status::Failure : Status::Success;
      for (; node.index < node.childCount; ++node.index) {
        Status s = TickNode(Child(node, node.index), ctx);
        if (s == Status::Running) return s;
        if (s == stop) return s;
      }
      return node.kind == NodeKind::Sequence ? Status::Success : Status::Failure;
    }
    case NodeKind::Parallel: {
      if (starting)
        for (int i = 0; i < node.childCount; ++i) nodes_[Child(node, i)].finished = false;
      bool all = true;
      for (int i = 0; i < node.childCount; ++i) {
        const int c = Child(node, i);
        if (nodes_[c].finished) continue;
        Status s = TickNode(c, ctx);
        if (halted_) return Status::Running;
        if (s == Status::Failure) {
          // The failed child and those already finished are no longer running, so Abort passes
          // over them.
          for (int j = 0; j < node.childCount; ++j) Abort(Child(node, j), ctx);
          return Status::Failure;
        }
        if (s == Status::Success) nodes_[c].finished = true;
        else all = false;
      }
      return all ? Status::Success : Status::Running;
    }
    case NodeKind::Repeat: {
      Status s = TickNode(Child(node, 0), ctx);
      if (s == Status::Running) return s;
      ++node.count;
      // Running is returned even though the child has ended, which puts its next start on the next
      // tick. With times at 3, the first two ends give Running and the third gives Success.
      return node.times > 0 && node.count >= node.times ? Status::Success : Status::Running;
    }
    case NodeKind::RepeatUntil: {
      Status s = TickNode(Child(node, 0), ctx);
      return s == node.until ? Status::Success : Status::Running;
    }
    case NodeKind::Inverter: {
      Status s = TickNode(Child(node, 0), ctx);
      if (s == Status::Running) return s;
      return s == Status::Success ? Status::Failure : Status::Success;
    }
    case NodeKind::Succeeder: {
      Status s = TickNode(Child(node, 0), ctx);
      return s == Status::Running ? s : Status::Success;
    }
    case NodeKind::Wait:
      // Elapsed time is 0 on the starting tick and grows from the next one. A wait of 0.5 ticked
      // at 0.2 sees 0, 0.2, 0.4 and 0.6, and succeeds on the fourth tick.
      return node.elapsed >= node.seconds.Get(ctx) ? Status::Success : Status::Running;
    case NodeKind::WaitUntil:
      return TickNode(Child(node, 0), ctx) == Status::Success ? Status::Success : Status::Running;
    case NodeKind::SubGraph:
      return Status::Failure;  // inlined when built
    case NodeKind::Task: {
      ctx.elapsedTime = node.elapsed;
      if (node.condition) return node.condition->OnCheck(ctx) ? Status::Success : Status::Failure;
      if (starting) {
        Status s = node.action->OnExecute(ctx);
        // If OnExecute itself halted the graph, OnUpdate is skipped. A task that returned Running
        // stays marked, so the later stop reaches its OnStop.
        if (s != Status::Running || halted_ || ctx.owner.IsDestroying()) return s;
      }
      return node.action->OnUpdate(ctx);
    }
  }
  return Status::Failure;
}

void GraphRunner::Abort(int n, TaskContext& ctx) {
  RunNode& node = nodes_[n];
  if (!node.running) return;
  // Cleared before any OnStop runs, so a stop requested from inside one finds this node already
  // left and cannot end it twice. Children are stopped before their parent.
  node.running = false;
  for (int i = 0; i < node.childCount; ++i) Abort(Child(node, i), ctx);
  if (node.action) {
    ctx.elapsedTime = node.elapsed;
    node.action->OnStop(ctx);
  }
}

void GraphRunner::Stop(TaskContext& ctx) {
  if (!nodes_.empty()) Abort(root_, ctx);
  halted_ = false;
}

}  // namespace zeve::Graphs
