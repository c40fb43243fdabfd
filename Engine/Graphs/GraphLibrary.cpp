/*
 * Builds behaviour graphs from JSON documents, checks them against each other and keeps the good
 * ones in a store keyed by file stem. Check parses every document first, then merges sub-graph
 * variables, then examines outcomes and binds tasks, and last spreads failure to the graphs that
 * use a failed one. Binding depends on the merge, since a task may name a variable that only a
 * sub-graph declares. Load moves what passed into the store, while Lint runs the same checks and
 * leaves the store alone.
 */
#include "Engine/Graphs/GraphLibrary.h"

#include <algorithm>
#include <functional>
#include <nlohmann/json.hpp>
#include <set>

#include "Engine/Graphs/GraphRunner.h"
#include "Engine/Core/EngineState.h"
#include "Engine/Core/JsonRead.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Paths.h"
#include "Engine/Data/AssetFileReader.h"

namespace zeve::Graphs {
namespace fs = std::filesystem;
using nlohmann::json;

namespace {
using Store = std::map<std::string, std::unique_ptr<GraphAsset>, std::less<>>;
// Graphs the run loaded; their owners die in the frame loop's teardown first.
struct Loaded {
  // The map's transparent comparator lets Find search with a string_view without building a
  // string.
  Store graphs;
  void Reset() { graphs.clear(); }
};
Store& Graphs() { return EngineState::Of<Loaded>().graphs; }

constexpr int kSuccess = 1, kFailure = 2;  // outcome bits; none = never ends

struct KindInfo {
  const char* name;
  NodeKind kind;
  std::initializer_list<const char*> keys;
};
// The key lists are what Node accepts for each kind. A new kind needs a row here as well as a case
// in Node and in Outcomes; without the row its type is reported as unknown.
const KindInfo kKinds[] = {
    {"sequence", NodeKind::Sequence, {"type", "children"}},
    {"selector", NodeKind::Selector, {"type", "children"}},
    {"parallel", NodeKind::Parallel, {"type", "children"}},
    {"repeat", NodeKind::Repeat, {"type", "child", "times"}},
    {"repeat-until", NodeKind::RepeatUntil, {"type", "child", "until"}},
    {"inverter", NodeKind::Inverter, {"type", "child"}},
    {"succeeder", NodeKind::Succeeder, {"type", "child"}},
    {"wait", NodeKind::Wait, {"type", "inputs"}},
    {"wait-until", NodeKind::WaitUntil, {"type", "condition"}},
    {"subgraph", NodeKind::SubGraph, {"type", "graph"}},
    {"task", NodeKind::Task, {"type", "task", "inputs", "settings"}},
};

// Fills one GraphAsset from one document. Errors do not stop it where it can go on, so the caller
// learns whether the graph is good by comparing the error count before and after.
class Parser {
 public:
  Parser(GraphAsset& graph, std::vector<GraphError>& errors) : g_(graph), errors_(errors) {}

  void Error(const std::string& path, const std::string& message) { errors_.push_back({g_.file, path, message}); }

  void Graph(const json& doc) {
    if (!doc.is_object()) return Error("", "a graph file holds one object with \"variables\" and \"root\"");
    for (const auto& [key, value] : doc.items())
      if (key != "variables" && key != "root" && key != "loop") Error("/" + key, "unknown key '" + key + "'");
    if (auto it = doc.find("loop"); it != doc.end()) {
      if (it->is_boolean()) g_.loop = it->get<bool>();
      else Error("/loop", "\"loop\" is true or false");
    }
    Variables(doc);
    auto root = doc.find("root");
    if (root == doc.end()) return Error("/root", "a graph has a root node");
    // The root is -1 when any node below it could not be built, and Check then leaves out the
    // outcome and binding pass for this graph.
    g_.root = Node(*root, "/root");
  }

  void Variables(const json& doc) {
    auto vars = doc.find("variables");
    if (vars == doc.end()) return;
    if (!vars->is_array()) return Error("/variables", "\"variables\" is a list");
    for (std::size_t i = 0; i < vars->size(); ++i) {
      const json& v = (*vars)[i];
      const std::string path = "/variables/" + std::to_string(i);
      if (!v.is_object() || !v.contains("name") || !v["name"].is_string() || v["name"].get<std::string>().empty() ||
          !v.contains("type") || !v["type"].is_string()) {
        Error(path, "a variable is {\"name\": ..., \"type\": ...}");
        continue;
      }
      const std::string name = v["name"].get<std::string>();
      VarType type;
      if (!ParseVarType(v["type"].get<std::string>(), type)) {
        Error(path + "/type", "unknown variable type '" + v["type"].get<std::string>() +
                                  "' (bool, int, float, string, vector or object)");
        continue;
      }
      Value value = DefaultValue(type);
      // The default stays in place when the given value does not fit. An object variable may not
      // have a "value" at all, because ReadValue refuses every literal for that type.
      if (auto it = v.find("value"); it != v.end() && !ReadValue(*it, type, value))
        Error(path + "/value", "the starting value of '" + name + "' is not a " + VarTypeName(type));
      // Declare would quietly accept a second variable of the same type, so the name is looked up
      // first.
      if (g_.variables.Find(name) >= 0) Error(path + "/name", "variable '" + name + "' is declared twice");
      else g_.variables.Declare(name, std::move(value));
    }
  }

  // Each literal needs the exact C++ type of its alternative, because a variable's type is read
  // back from the variant's index.
  static Value DefaultValue(VarType type) {
    switch (type) {
      case VarType::Bool: return false;
      case VarType::Int: return 0;
      case VarType::Float: return 0.0f;
      case VarType::String: return std::string();
      case VarType::Vector: return Vector3{};
      case VarType::Object: return Ref<Object>();
    }
    return false;
  }

  // Returns the node's index in g_.nodes, or -1 when it could not be built. Children are added
  // before their parent: a sequence of two tasks stores the tasks at 0 and 1 and itself at 2.
  int Node(const json& j, const std::string& path) {
    if (!j.is_object()) {
      Error(path, "a node is an object with \"type\" or \"task\"");
      return -1;
    }
    // The "task" key alone makes a task node. A "type" beside it is allowed only if it says "task"
    // too.
    std::string type = j.contains("task") ? "task" : "";
    if (auto it = j.find("type"); it != j.end()) {
      if (!it->is_string() || (!type.empty() && *it != "task")) {
        Error(path + "/type", "a node's type is a name; a task node needs none");
        return -1;
      }
      type = it->get<std::string>();
    }
    const KindInfo* info = nullptr;
    for (const KindInfo& k : kKinds)
      if (type == k.name) info = &k;
    if (!info) {
      Error(path + (j.contains("type") ? "/type" : ""),
            type.empty() ? "a node names its \"type\" or \"task\"" : "unknown node type '" + type + "'");
      return -1;
    }
    for (const auto& item : j.items()) {
      const std::string& key = item.key();
      if (std::find_if(info->keys.begin(), info->keys.end(), [&](const char* k) { return key == k; }) ==
          info->keys.end())
        Error(path + "/" + key, "a " + type + " node has no '" + key + "'");
    }

    // Built as a local and added at the end, because the recursive calls below append to g_.nodes
    // and could move a node already stored there.
    NodeDef d;
    d.kind = info->kind;
    d.path = path;
    switch (d.kind) {
      case NodeKind::Sequence:
      case NodeKind::Selector:
      case NodeKind::Parallel: {
        auto children = j.find("children");
        if (children == j.end() || !children->is_array()) {
          Error(path + "/children", "a " + type + " has a list of children");
          break;
        }
        for (std::size_t i = 0; i < children->size(); ++i)
          d.children.push_back(Node((*children)[i], path + "/children/" + std::to_string(i)));
        break;
      }
      case NodeKind::Repeat:
      case NodeKind::RepeatUntil:
      case NodeKind::Inverter:
      case NodeKind::Succeeder: {
        auto child = j.find("child");
        if (child == j.end()) Error(path + "/child", "a " + type + " has one child");
        else d.children.push_back(Node(*child, path + "/child"));
        // Only repeat may have "times" and only repeat-until may have "until". The key check above
        // has already reported them on other kinds, so the four kinds can share this code.
        if (auto t = j.find("times"); t != j.end()) {
          if (t->is_number_integer() && t->get<std::int64_t>() >= 0 && t->get<std::int64_t>() <= INT32_MAX)
            d.times = t->get<int>();
          else Error(path + "/times", "\"times\" is a whole number, 0 for ever");
        }
        if (auto u = j.find("until"); u != j.end()) {
          if (*u == "success") d.until = Status::Success;
          else if (*u == "failure") d.until = Status::Failure;
          else Error(path + "/until", "\"until\" is \"success\" or \"failure\"");
        }
        break;
      }
      case NodeKind::Wait:
        d.binding = json::object();
        if (auto in = j.find("inputs"); in != j.end()) d.binding["inputs"] = *in;
        // Only the presence of "seconds" is tested here; its type or variable is checked when
        // Check binds the wait.
        if (!j.contains("inputs") || !j["inputs"].is_object() || !j["inputs"].contains("seconds"))
          Error(path + "/inputs", "a wait has the input \"seconds\"");
        break;
      case NodeKind::WaitUntil: {
        auto cond = j.find("condition");
        if (cond == j.end()) {
          Error(path + "/condition", "a wait-until has a condition task");
          break;
        }
        int c = Node(*cond, path + "/condition");
        // The index is tested first because -1 is no position in the list, and the kind before the
        // task because only task nodes have one set. A task node that was added has a task, since
        // unknown ones return -1.
        if (c >= 0 && (g_.nodes[c].kind != NodeKind::Task || g_.nodes[c].task->kind != TaskKind::Condition))
          Error(path + "/condition", "a wait-until waits on a condition task");
        d.children.push_back(c);
        break;
      }
      case NodeKind::SubGraph:
        // Only the name is kept. It is resolved in Check, once all documents are parsed, because
        // the graph it names may come later in the list.
        if (!j.contains("graph") || !j["graph"].is_string()) Error(path + "/graph", "a subgraph names its graph");
        else d.graph = j["graph"].get<std::string>();
        break;
      case NodeKind::Task: {
        if (!j["task"].is_string()) {
          Error(path + "/task", "a task is named by a string");
          break;
        }
        const std::string name = j["task"].get<std::string>();
        // A null result makes this node return -1 below, after the error has been reported.
        d.task = TaskRegistry::Find(name);
        if (!d.task) Error(path + "/task", "unknown task '" + name + "'");
        d.binding = json::object();
        for (const char* key : {"inputs", "settings"})
          if (auto it = j.find(key); it != j.end()) d.binding[key] = *it;
        break;
      }
    }
    // One failed child fails its parent, and so on up to the root. An unknown task deep in a tree
    // therefore leaves the whole graph without a root, and its other tasks are not bound or
    // checked in that run.
    if (std::find(d.children.begin(), d.children.end(), -1) != d.children.end() ||
        (d.kind == NodeKind::Task && !d.task))
      return -1;
    g_.nodes.push_back(std::move(d));
    return static_cast<int>(g_.nodes.size()) - 1;
  }

 private:
  GraphAsset& g_;
  std::vector<GraphError>& errors_;
};

// One graph under check: either a new one, owned through graph, or one already in the library,
// pointed to by loaded. Library graphs are there to be looked up, and the passes in Check skip
// them.
struct Checked {
  std::unique_ptr<GraphAsset> graph;
  Blackboard own;  // the variables the file itself declares
  bool bad = false;
  const GraphAsset* loaded = nullptr;  // a graph of the library that the new ones may use
  const GraphAsset& asset() const { return loaded ? *loaded : *graph; }
};
using CheckedMap = std::map<std::string, Checked, std::less<>>;

// What a node can end with (kSuccess, kFailure; 0 = never ends). Reports children that can never
// run when `errors` is given.
int Outcomes(const GraphAsset& g, int n, const CheckedMap& all, std::vector<GraphError>* errors, int depth) {
  const NodeDef& d = g.nodes[n];
  // The depth is passed on unchanged, because it counts steps into other graphs and not levels
  // within one tree.
  auto child = [&](int i, bool report) { return Outcomes(g, d.children[i], all, report ? errors : nullptr, depth); };
  switch (d.kind) {
    case NodeKind::Sequence:
    case NodeKind::Selector: {
      // The outcome that moves on to the next child is pass, and the one that ends the node at
      // once is stop. The bits add up to 3, so a sequence has pass 1 and stop 2, and a selector
      // the reverse.
      const int pass = d.kind == NodeKind::Sequence ? kSuccess : kFailure;
      const int stop = kSuccess + kFailure - pass;
      int result = 0;
      bool reached = true;
      for (std::size_t i = 0; i < d.children.size(); ++i) {
        if (!reached) {
          if (errors)
            errors->push_back({g.file, g.nodes[d.children[i]].path,
                               "unreachable branch: the child before it " +
                                   std::string(d.kind == NodeKind::Sequence ? "never succeeds" : "never fails")});
          continue;
        }
        // Take a sequence of a wait, a repeat with times 0 and a task. The wait gives 1, which
        // passes; the repeat gives 0, so reached turns false; the task is reported as unreachable.
        // The result is 0: the sequence never ends.
        int m = child(static_cast<int>(i), true);
        result |= m & stop;
        if (!(m & pass)) reached = false;
      }
      // Getting past the last child adds the pass outcome, so an empty sequence succeeds and an
      // empty selector fails.
      return reached ? result | pass : result;
    }
    case NodeKind::Parallel: {
      // One child that can fail is enough for failure, but success needs every child to be able to
      // succeed. A wait beside a child that never ends gives 0.
      int anyFail = 0, allSucceed = kSuccess;
      for (std::size_t i = 0; i < d.children.size(); ++i) {
        int m = child(static_cast<int>(i), true);
        anyFail |= m & kFailure;
        if (!(m & kSuccess)) allSucceed = 0;
      }
      return anyFail | allSucceed;
    }
    case NodeKind::Repeat: {
      int m = child(0, true);
      // Ends only with a positive count and a child that can end, and then with success even if
      // the child can only fail. With times 0 it never ends.
      return d.times > 0 && m ? kSuccess : 0;
    }
    case NodeKind::RepeatUntil:
      // The mask keeps the awaited outcome of the child. Waiting for failure around a wait gives 1
      // & 2 = 0, so that node never ends.
      return child(0, true) & (d.until == Status::Success ? kSuccess : kFailure) ? kSuccess : 0;
    case NodeKind::Inverter: {
      int m = child(0, true);
      // Swaps the two bits: 1 becomes 2, 2 becomes 1, and 0 and 3 stay as they are.
      return (m & kSuccess ? kFailure : 0) | (m & kFailure ? kSuccess : 0);
    }
    case NodeKind::Succeeder:
      return child(0, true) ? kSuccess : 0;
    case NodeKind::Wait:
      return kSuccess;
    case NodeKind::WaitUntil:
      // Evaluated only for the errors it may report; the outcome is not used.
      child(0, true);
      return kSuccess;
    case NodeKind::SubGraph: {
      auto it = all.find(d.graph);
      // A graph that is unknown or has no root is taken to end either way, so its own error does
      // not bring on false reports of unreachable nodes. The depth limit ends the recursion when
      // sub-graphs form a cycle, since this pass also runs on graphs found to be in one.
      if (it == all.end() || it->second.asset().root < 0 || depth > 32) return kSuccess | kFailure;
      // No error list is passed, because a sub-graph's unreachable nodes are reported when that
      // graph is itself checked.
      return Outcomes(it->second.asset(), it->second.asset().root, all, nullptr, depth + 1);
    }
    case NodeKind::Task:
      return kSuccess | kFailure;
  }
  return kSuccess | kFailure;
}

// Sub-graph names used by a graph, with the node path of each use.
std::vector<std::pair<std::string, std::string>> SubGraphUses(const GraphAsset& g) {
  std::vector<std::pair<std::string, std::string>> uses;
  for (const NodeDef& d : g.nodes)
    if (d.kind == NodeKind::SubGraph && !d.graph.empty()) uses.emplace_back(d.graph, d.path);
  return uses;
}

// Returns every graph it looked at, failed ones included, so callers must test bad and loaded
// before keeping one. With withLibrary the documents may also use graphs that are already loaded.
CheckedMap Check(const std::vector<std::pair<std::string, json>>& documents, std::vector<GraphError>& errors,
                 bool withLibrary) {
  CheckedMap all;
  for (const auto& [file, doc] : documents) {
    // The folder is not part of the name, so two files with the same stem in different folders
    // clash and the earlier one in the list is kept.
    std::string name = fs::path(file).stem().string();
    auto graph = std::make_unique<GraphAsset>();
    graph->name = name;
    graph->file = file;
    if (all.count(name)) {
      errors.push_back({file, "", "a graph named '" + name + "' is already in " + all[name].asset().file});
      continue;
    }
    const std::size_t before = errors.size();
    Parser(*graph, errors).Graph(doc);
    Checked c;
    // Copied now because the merge below adds the sub-graphs' variables to graph->variables, while
    // own must keep just what the file declares.
    c.own = graph->variables;
    c.bad = errors.size() != before;
    c.graph = std::move(graph);
    all.emplace(name, std::move(c));
  }
  if (withLibrary)
    for (const auto& [name, graph] : Graphs())
      if (!all.count(name)) {
        // A library graph takes part only under a name that no document uses, so graphs loaded
        // again are checked against their new versions.
        Checked c;
        c.own = graph->variables;
        c.loaded = graph.get();
        all.emplace(name, std::move(c));
      }

  // Sub-graphs: known, no cycles, variables that agree; the graph's table gains theirs.
  for (auto& entry : all) {
    const std::string& name = entry.first;  // named, not bound: lambdas below use it
    auto& c = entry.second;
    if (c.loaded) continue;
    GraphAsset& g = *c.graph;
    const std::size_t before = errors.size();
    // The stack holds the chain of graphs from this one down to the one being walked, and merged
    // holds every graph whose variables have been taken in.
    std::vector<std::string> stack{name};
    std::set<std::string> merged{name};
    // `use` is the node of this graph through which `from` is reached.
    std::function<void(const GraphAsset&, const std::string*)> walk = [&](const GraphAsset& from,
                                                                            const std::string* use) {
      for (const auto& [sub, path] : SubGraphUses(from)) {
        // An error found deep down is placed at this graph's own node, the one through which the
        // trouble is reached.
        const std::string& at = use ? *use : path;
        auto it = all.find(sub);
        if (it == all.end()) {
          if (!use) errors.push_back({g.file, path + "/graph", "unknown graph '" + sub + "'"});
          continue;
        }
        // This must come before the merged test: merged holds name from the start, so a way back
        // to this graph would be skipped there and the cycle missed. If A uses B and B uses A,
        // walking A reports "A -> B -> A". A graph C that uses A finds the same cycle but stays
        // silent.
        if (std::find(stack.begin(), stack.end(), sub) != stack.end()) {
          if (sub == name) {  // other cycles are reported by the graphs in them
            std::string cycle;
            for (const std::string& s : stack) cycle += s + " -> ";
            errors.push_back({g.file, at + "/graph", "sub-graph cycle: " + cycle + sub});
          }
          continue;
        }
        // A graph reached by two routes is merged once, so a type clash with it is reported once.
        if (!merged.insert(sub).second) continue;
        // On a shared name this graph's starting value wins: if it declares speed as 5 and the
        // sub-graph as 3, it stays 5. Only names that are new bring their value along.
        for (const Variable& v : all.at(sub).own.variables())
          if (g.variables.Declare(v.name, v.value) < 0)
            errors.push_back({g.file, at + "/graph",
                              "variable '" + v.name + "' of graph '" + sub + "' is " + VarTypeName(v.type()) +
                                  " there and " +
                                  VarTypeName(g.variables.variables()[g.variables.Find(v.name)].type()) + " here"});
        stack.push_back(sub);
        walk(it->second.asset(), &at);
        stack.pop_back();
      }
    };
    walk(g, nullptr);
    if (errors.size() != before) c.bad = true;
  }

  for (auto& entry : all) {
    auto& c = entry.second;
    if (c.loaded) continue;
    GraphAsset& g = *c.graph;
    if (g.root < 0) continue;
    const std::size_t before = errors.size();
    Outcomes(g, g.root, all, &errors, 0);
    // Bind every task of the file once, as an owner would.
    for (const NodeDef& d : g.nodes) {
      if (d.kind == NodeKind::Task) {
        // A throwaway instance, bound only to collect errors. It ends with this step.
        std::unique_ptr<Task> task = d.task->make();
        Binder binder(d.binding, g.file, d.path, d.task->name, g.variables, errors);
        task->Bind(binder);
        binder.Finish();
      } else if (d.kind == NodeKind::Wait) {
        // A wait has no Task to bind, so its one input is bound directly, either as a number or as
        // a float variable.
        In<float> seconds;
        Binder binder(d.binding, g.file, d.path, "wait", g.variables, errors);
        binder.Input("seconds", seconds);
      }
    }
    if (errors.size() != before) c.bad = true;
  }

  // A graph that uses a graph that failed fails too.
  for (bool changed = true; changed;) {
    // Repeats until nothing changes, because graphs are visited in name order. If A uses B, B uses
    // C and C is bad, the first round marks B, the second marks A and the third finds nothing. It
    // ends because bad is never cleared here.
    changed = false;
    for (auto& [name, c] : all) {
      if (c.bad || c.loaded) continue;
      for (const auto& [sub, path] : SubGraphUses(*c.graph))
        if (all.at(sub).bad) {
          errors.push_back({c.graph->file, path + "/graph", "graph '" + sub + "' did not load"});
          c.bad = changed = true;
          break;
        }
    }
  }
  return all;
}

std::vector<std::pair<std::string, json>> ReadFolder(const fs::path& folder, std::vector<GraphError>& errors) {
  int problems = 0;
  std::vector<std::pair<std::string, std::string>> failures;
  auto docs = AssetFileReader::Read(folder, problems, &failures);
  for (const auto& [file, why] : failures) errors.push_back({file, "", "the graph file " + why});
  // Problems beyond those listed by file become one general error on the folder.
  if (problems > static_cast<int>(failures.size()))
    errors.push_back({folder.string(), "", "some graph files could not be listed (see the log)"});
  return docs;
}

// Adds the graph of every GraphOwner component found anywhere in `j`.
void CollectStarted(const json& j, const std::string& file, std::vector<StartedGraph>& out) {
  if (j.is_object()) {
    auto type = j.find("type");
    auto fields = j.find("fields");
    // A "type" that is not a string just compares unequal, so data of another shape is passed over
    // without an exception.
    if (type != j.end() && *type == "GraphOwner" && fields != j.end() && fields->is_object()) {
      auto graph = fields->find("graph");
      if (graph != fields->end() && graph->is_string() && !graph->get<std::string>().empty() &&
          std::none_of(out.begin(), out.end(), [&](const StartedGraph& s) { return s.graph == *graph; }))
        out.push_back({graph->get<std::string>(), file});
    }
  }
  // Goes on into a matched component as well, so owners nested inside its fields are found too.
  if (j.is_structured())
    for (const json& child : j) CollectStarted(child, file, out);
}

// Errors for the started graphs that `sound` lacks.
void RequireStarted(const std::vector<StartedGraph>& started, const std::function<bool(const std::string&)>& sound,
                    std::vector<GraphError>& errors) {
  // The caller decides what counts as sound: LoadAll asks for a graph that loaded, Lint only for
  // one whose file was parsed into the check.
  for (const StartedGraph& s : started)
    if (!sound(s.graph))
      errors.push_back({s.graph + ".json", "", "graph '" + s.graph + "' is started by " + s.namedIn +
                                                   " but is missing or did not load"});
}

}  // namespace

std::vector<StartedGraph> GraphLibrary::StartedIn(const fs::path& dataRoot) {
  std::vector<StartedGraph> started;
  if (dataRoot.empty()) return started;
  for (const char* folder : {"Templates", "Scenes"}) {
    std::error_code ec;
    std::vector<fs::path> files;
    // A folder that does not exist sets ec, and the loop then adds no files.
    for (fs::recursive_directory_iterator it(dataRoot / folder, fs::directory_options::skip_permission_denied, ec), end;
         !ec && it != end; it.increment(ec))
      if (it->path().extension() == ".json" && !it->is_directory(ec)) files.push_back(it->path());
    // Directory order is unspecified. Sorting makes the file named as the starter of a graph the
    // same on each run, since CollectStarted keeps the first.
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
      std::string text;
      json doc;
      if (ReadFileBytes(file, text) && ParseJson(text, doc))
        CollectStarted(doc, fs::relative(file, dataRoot, ec).generic_string(), started);
    }
  }
  return started;
}

std::vector<GraphError> GraphLibrary::Load(const std::vector<std::pair<std::string, json>>& documents) {
  std::vector<GraphError> errors;
  // One bad graph does not hold back the others: only it and the graphs that use it stay out.
  CheckedMap checked = Check(documents, errors, true);
  for (const GraphError& e : errors) Log::Error("Behaviour graph " + e.Text() + "; the graph is not loaded");
  // Replacing a graph destroys the old one, so pointers that Find returned for that name must not
  // be used afterwards. A new version that failed leaves the earlier one in the store.
  for (auto& [name, c] : checked)
    if (!c.bad && !c.loaded) Graphs()[name] = std::move(c.graph);
  return errors;
}

int GraphLibrary::LoadFrom(const fs::path& folder) {
  std::vector<GraphError> errors;
  auto docs = ReadFolder(folder, errors);
  auto more = Load(docs);
  // The sum counts errors, not graphs, so one file can add several.
  return static_cast<int>(errors.size() + more.size());
}

int GraphLibrary::LoadAll() {
  int problems = LoadFrom(Paths::DataPath("Graphs"));
  std::vector<GraphError> missing;
  // Runs after the load, since it asks the store which graphs are there.
  RequireStarted(StartedIn(Paths::DataPath("")), [](const std::string& name) { return Find(name) != nullptr; },
                 missing);
  for (const GraphError& e : missing) Log::Error("Behaviour graph " + e.Text() + "; what starts it stands idle");
  return problems + static_cast<int>(missing.size());
}

std::vector<GraphError> GraphLibrary::Lint(const fs::path& folder, const std::vector<StartedGraph>& started) {
  std::vector<GraphError> errors;
  auto docs = ReadFolder(folder, errors);
  // Checked without the library, so a sub-graph missing from the folder is reported even if a
  // graph of that name is loaded.
  CheckedMap checked = Check(docs, errors, false);
  // A graph that is there but broken has said why already.
  RequireStarted(started, [&](const std::string& name) { return checked.count(name) > 0; }, errors);
  return errors;
}

// Null when no graph has the name. The store keeps ownership, and the pointer lasts until Load
// replaces that graph or the store is cleared.
const GraphAsset* GraphLibrary::Find(std::string_view name) {
  auto it = Graphs().find(name);
  return it == Graphs().end() ? nullptr : it->second.get();
}

void GraphLibrary::Clear() { Graphs().clear(); }

}  // namespace zeve::Graphs
