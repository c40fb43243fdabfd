#pragma once
// Graphs as designer data: one JSON file per graph under Data/Graphs/, its name the
// file's name without ".json".
//
//   { "variables": [ {"name": "customerBehavior", "type": "object"},
//                    {"name": "isRest", "type": "bool", "value": false} ],
//     "loop": true,                          // start again when the root ends (the default)
//     "root": {"type": "sequence", "children": [
//        {"task": "CheckCustomerState", "settings": {"customerState": "Sit"}},
//        {"task": "DelayToSetBool", "inputs": {"boolVariable": {"var": "isRest"}, "waitTime": 2}},
//        {"type": "wait", "seconds": 0.5},
//        {"type": "subgraph", "graph": "Chat"} ]} }
//
// Node types: sequence, selector, parallel (children); repeat (child, "times", 0 = forever);
// repeat-until (child, "until": "success" or "failure"); inverter, succeeder (child); wait
// ("seconds", a number or a variable); wait-until ("condition", a condition task node);
// subgraph ("graph"); a node with "task" runs a registered task. A sub-graph shares the graph's
// variables: its own are added, and one declared with another type is an error.
//
// Loading checks everything a graph could get wrong before it runs: unknown task names,
// unknown or mistyped variables, inputs that must name a variable and do not, sub-graph cycles
// and branches that can never run. Each problem names the file and the JSON path; a graph with
// a problem is not loaded.
#include <filesystem>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Graphs/Blackboard.h"
#include "Engine/Graphs/Task.h"
#include "Engine/Graphs/TaskRegistry.h"

namespace zeve::Graphs {

enum class NodeKind {
  Sequence, Selector, Parallel, Repeat, RepeatUntil, Inverter, Succeeder, Wait, WaitUntil, SubGraph, Task
};

struct NodeDef {
  NodeKind kind = NodeKind::Sequence;
  std::string path;           // JSON pointer of the node in its file
  std::vector<int> children;  // indices into GraphAsset::nodes
  int times = 0;                    // repeat: 0 = forever
  Status until = Status::Success;   // repeat-until
  const TaskType* task = nullptr;   // task
  std::string graph;                // subgraph
  nlohmann::json binding;           // task and wait: the node's inputs and settings
};

struct GraphAsset {
  std::string name;
  std::string file;
  bool loop = true;
  Blackboard variables;  // own and sub-graphs', with their starting values
  std::vector<NodeDef> nodes;
  int root = -1;
};

// A graph the game starts by name, and the data file (relative to the data root) that names it.
struct StartedGraph {
  std::string graph;
  std::string namedIn;
};

class GraphLibrary {
 public:
  // Every *.json below the folder (regular files only, capped like every designer file). Returns
  // the problems found; each is also logged as an error.
  static int LoadFrom(const std::filesystem::path& folder);
  // Data/Graphs of the game's resource root; a graph the game starts (StartedIn) that did not
  // load is one more problem.
  static int LoadAll();
  // The graphs the game's objects start: the `graph` of every GraphOwner in the templates and
  // scenes below `dataRoot` (its Templates/ and Scenes/), each once, in file order. Files that do
  // not read are left to the loaders that report them.
  static std::vector<StartedGraph> StartedIn(const std::filesystem::path& dataRoot);
  // Graphs from documents already read: (file name relative to the folder, JSON).
  static std::vector<GraphError> Load(const std::vector<std::pair<std::string, nlohmann::json>>& documents);
  // Checks a folder without keeping anything (graph_lint); each of `started` must be a sound
  // graph of the folder.
  static std::vector<GraphError> Lint(const std::filesystem::path& folder,
                                      const std::vector<StartedGraph>& started = {});
  static const GraphAsset* Find(std::string_view name);
  static void Clear();
};

}  // namespace zeve::Graphs
