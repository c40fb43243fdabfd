/*
 * Keeps one runner and one blackboard for a game object and decides when the graph is built,
 * ticked, stopped or replaced. Tasks may call back into these methods while ticking_ is set. Such
 * calls only halt the runner and leave flags, which Tick acts on once the runner has returned or
 * at the start of the next tick.
 */
#include "Engine/Graphs/GraphOwner.h"

#include "Engine/Graphs/GraphRunner.h"
#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"

namespace zeve::Graphs {
ZEVE_REGISTER_COMPONENT(GraphOwner);

// Defined here because the header only forward-declares GraphRunner, and unique_ptr needs the full
// type to delete it.
GraphOwner::GraphOwner() = default;
GraphOwner::~GraphOwner() = default;

bool GraphOwner::Build(const std::string& name) {
  if (name.empty()) return false;  // no graph given yet: idle until one is
  const GraphAsset* asset = GraphLibrary::Find(name);
  if (!asset) {
    Log::Warning("Behaviour graph '" + name + "' is not loaded; " + gameObject().Path() + " stays idle");
    return false;
  }
  Blackboard fresh = asset->variables;
  for (const Variable& v : blackboard_.variables())
    fresh.Assign(fresh.Find(v.name), v.value);
  std::vector<GraphError> errors;
  // Inputs bind to slot numbers, so moving fresh into blackboard_ afterwards keeps them valid.
  // Members change only once the build has succeeded.
  auto runner = std::make_unique<GraphRunner>(*asset, fresh, errors);
  if (!errors.empty() || runner->nodeCount() == 0) {
    for (const GraphError& e : errors) Log::Warning("Behaviour graph " + e.Text());
    Log::Warning("Behaviour graph '" + name + "' cannot run; " + gameObject().Path() + " stays idle");
    return false;
  }
  blackboard_ = std::move(fresh);
  runner_ = std::move(runner);
  built_ = name;
  loop_ = asset->loop;
  return true;
}

Blackboard& GraphOwner::blackboard() {
  if (!runner_ && built_.empty()) Build(graph);
  return blackboard_;
}

void GraphOwner::StartGraph() {
  // Started again inside the tick that stopped it: the stop still ends what ran, after the tick.
  if (!runner_ && !Build(graph)) return;
  running_ = true;
}

void GraphOwner::StopGraph() {
  if (!runner_) return;
  running_ = false;
  if (ticking_) {
    runner_->Halt();
    stopAfterTick_ = true;
    return;
  }
  StopNow();
}

void GraphOwner::StopNow() {
  TaskContext ctx{blackboard_, gameObject(), 0, 0};
  runner_->Stop(ctx);
}

void GraphOwner::RestartGraph() {
  const bool wasTicking = ticking_;
  StopGraph();
  if (wasTicking) {
    running_ = true;
    return;
  }
  StartGraph();
}

void GraphOwner::SwitchGraph(const std::string& graphName) {
  graph = graphName;
  if (ticking_) {
    // The call comes from inside runner_->Tick, so replacing runner_ here would destroy it in
    // mid-tick.
    runner_->Halt();
    pending_ = graphName;
    hasPending_ = true;
    return;
  }
  if (runner_) StopNow();
  const bool start = isActiveAndEnabled();
  if (Build(graphName)) {
    running_ = start;
  } else {
    runner_.reset();
    built_.clear();
    running_ = false;
  }
}

void GraphOwner::Update() { Tick(Time::deltaTime); }

void GraphOwner::Tick(float dt) {
  if (hasPending_) {
    hasPending_ = false;
    SwitchGraph(pending_);
  }
  if (!running_ || !runner_ || IsDestroying()) return;
  TaskContext ctx{blackboard_, gameObject(), 0, dt};
  ticking_ = true;
  Status s = runner_->Tick(ctx);
  ticking_ = false;
  // running_ is left as it stands: StopGraph cleared it, while RestartGraph set it again so that
  // the next tick starts at the root.
  if (stopAfterTick_ || hasPending_) {
    stopAfterTick_ = false;
    StopNow();
    return;
  }
  if (s != Status::Running && !loop_) running_ = false;
}

}  // namespace zeve::Graphs
