#pragma once
// Runs one graph for its object, ticked every frame by scaled time.
//
// The graph starts from its root when the owner is enabled (so a pooled character that is
// activated again starts over) and stops when it is disabled or destroyed; running tasks are
// stopped properly. SwitchGraph takes another graph: called during a tick, the current graph
// runs nothing more in that tick and the new one starts on the next. A graph that is not
// loaded leaves the owner idle with a warning.
//
// The blackboard lives with the owner: game code hands the graph its objects by name
// (blackboard().SetObject("customerBehavior", this)), and the values survive stops and
// restarts. A new graph starts with its own variables, keeping the values of those of the
// same name and type.
#include <memory>
#include <string>

#include "Engine/Graphs/Blackboard.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Fields.h"

namespace zeve::Graphs {
class GraphRunner;

class GraphOwner : public Behaviour {
 public:
  std::string graph;  // name of the graph file under Data/Graphs, without ".json"
  ZEVE_FIELDS(graph)

  GraphOwner();
  ~GraphOwner() override;

  void OnEnable() override { StartGraph(); }
  void OnDisable() override { StopGraph(); }
  void Update() override;

  void StartGraph();
  void StopGraph();
  void RestartGraph();
  void SwitchGraph(const std::string& graphName);
  // One tick of `dt` scaled seconds (the frame's Update passes Time::deltaTime).
  void Tick(float dt);

  // The running graph's variables (the graph is read on first use).
  Blackboard& blackboard();
  bool isRunning() const { return running_; }
  // The graph the owner runs now ("" while idle for want of one).
  const std::string& currentGraph() const { return built_; }

 private:
  bool Build(const std::string& name);
  void StopNow();

  Blackboard blackboard_;
  std::unique_ptr<GraphRunner> runner_;
  std::string built_;
  std::string pending_;      // a graph to switch to at the next tick
  bool hasPending_ = false;
  bool running_ = false;
  bool loop_ = true;
  bool ticking_ = false;
  bool stopAfterTick_ = false;
};

}  // namespace zeve::Graphs
