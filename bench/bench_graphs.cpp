// Graphs ticking every frame for every character: 200 owners of one 30-node graph (a
// mix of waits, conditions, delayed flags, sequences, repeats and a parallel). Reports the cost
// per owner per tick ("per_owner_tick") and fails when a steady-state tick allocates.
#include <benchmark/benchmark.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <vector>

#include "AllocationCounter.h"
#include "Engine/Graphs/GraphLibrary.h"
#include "Engine/Graphs/GraphOwner.h"
#include "Engine/Graphs/GraphRunner.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/SceneManager.h"
#include "Scripts/Character/Customer/CustomerBehavior.h"
#include "Scripts/WorkInRestaurant/WorkManager.h"

namespace {
using nlohmann::json;
// Ticks many owners of one generated graph and reports the cost of a single owner's tick.
// BenchGraph assembles the JSON from three Branch subtrees and a shorter fourth one; Crowd loads
// it, counts its nodes with a throwaway runner, and starts it on one customer per owner. Tick
// calls the owners directly rather than stepping the runtime, so only graph work is measured.
// Variable names tie the parts together: the flags Branch refers to are declared in BenchGraph,
// and customerBehavior is filled by Crowd.
constexpr int kOwners = 200;
constexpr float kFrame = 1.0f / 60.0f;

json Task(const char* task, json inputs = json::object(), json settings = json::object()) {
  return {{"task", task}, {"inputs", std::move(inputs)}, {"settings", std::move(settings)}};
}
// Binds the customerBehavior input to the variable of that name; tasks that need more inputs start
// from a copy of it.
const json kCustomer = {{"customerBehavior", {{"var", "customerBehavior"}}}};

// Eight nodes: a repeat of a five-step sequence.
json Branch(int i) {
  const std::string flag = "flag" + std::to_string(i);
  json delay = kCustomer;
  delay["boolVariable"] = {{"var", flag}};
  // Delays and waits grow with i: branch 0 uses 0.05 s and 0.1 s, branch 2 uses 0.15 s and 0.3 s,
  // so the branches do not run in lockstep.
  delay["waitTime"] = 0.05 * (i + 1);
  return {{"type", "repeat"},
          {"child",
           {{"type", "sequence"},
            {"children",
             {Task("CheckCustomerState", kCustomer, {{"customerState", "WalkIn"}}),
              {{"type", "wait"}, {"inputs", {{"seconds", 0.1 * (i + 1)}}}},
              Task("CheckBool", {{"value", {{"var", flag}}}}),
              Task("DelayToSetBool", delay, {{"setTo", "Toggle"}}),
              {{"type", "inverter"}, {"child", Task("CheckIsCustomerComeAlone", kCustomer)}}}}}}};
}

// The node count is 1 parallel, 3 * 8 from the branches, and 5 in the last child (repeat,
// sequence, wait and two tasks): 30 in all, which the benchmark checks.
json BenchGraph() {
  json vars = {{{"name", "customerBehavior"}, {"type", "object"}}, {{"name", "rest"}, {"type", "bool"}}};
  json children = json::array();
  for (int i = 0; i < 3; ++i) {
    vars.push_back({{"name", "flag" + std::to_string(i)}, {"type", "bool"}});
    children.push_back(Branch(i));
  }
  json delay = kCustomer;
  delay["boolVariable"] = {{"var", "rest"}};
  children.push_back({{"type", "repeat"},
                      {"child",
                       {{"type", "sequence"},
                        {"children",
                         {{{"type", "wait"}, {"inputs", {{"seconds", 0.2}}}},
                          Task("CheckCustomerIndex", kCustomer, {{"index", 0}}),
                          Task("DelayToSetBool", delay, {{"setTo", "Toggle"}})}}}}});
  return {{"variables", vars}, {"root", {{"type", "parallel"}, {"children", children}}}};
}

struct Crowd {
  std::vector<zeve::Graphs::GraphOwner*> owners;
  std::size_t nodes = 0;

  Crowd() {
    zeve::Log::SetEcho(false);
    zeve::Runtime::Reset();
    zeve::Graphs::GraphLibrary::Clear();
    auto errors = zeve::Graphs::GraphLibrary::Load({{"Bench.json", BenchGraph()}});
    const auto* asset = zeve::Graphs::GraphLibrary::Find("Bench");
    if (!asset) return;  // the load errors are in the log; the benchmark reports 0 nodes
    // The probe is a copy of the asset's variables, so the runner built for counting does not work
    // on the asset's own.
    zeve::Graphs::Blackboard probe = asset->variables;
    std::vector<zeve::Graphs::GraphError> bindErrors;
    nodes = zeve::Graphs::GraphRunner(*asset, probe, bindErrors).nodeCount();
    zeve::Scene& scene = zeve::SceneManager::CreateScene("Bench");
    // The board keeps the customers' group.
    auto& board = scene.CreateGameObject("Board").AddComponent<WorkManager>();
    CustomerGroupRef group = board.NewCustomerGroup();
    for (int i = 0; i < kOwners; ++i) {
      zeve::GameObject& go = scene.CreateGameObject("Customer" + std::to_string(i));
      auto& customer = go.AddComponent<CustomerBehavior>();
      customer.customerGroup = group;
      // Indices alternate 0 and 1, so the graph's check for index 0 meets both values across the
      // owners.
      customer.customerIndex = i % 2;
      group->customerList.push_back({&customer});
      auto& owner = go.AddComponent<zeve::Graphs::GraphOwner>();
      owner.graph = "Bench";
      // The variable must be filled before StartGraph, as the tasks reach their customer through
      // it.
      owner.blackboard().SetObject("customerBehavior", &customer);
      owner.StartGraph();
      owners.push_back(&owner);
    }
  }
  ~Crowd() { zeve::Runtime::Reset(); }
  void Tick() {
    for (auto* owner : owners) owner->Tick(kFrame);
  }
};

void BM_TwoHundredOwnersOfAThirtyNodeGraph(benchmark::State& state) {
  Crowd crowd;
  // 600 ticks are 10 simulated seconds, against at most 0.3 + 0.15 s of wait and delay in one pass
  // of a branch.
  for (int i = 0; i < 600; ++i) crowd.Tick();  // every branch has run and been restarted
  long allocations = 0;
  for (auto _ : state) {
    long before = zeve::bench::g_allocations.load();
    crowd.Tick();
    allocations += zeve::bench::g_allocations.load() - before;
  }
  state.counters["nodes"] = static_cast<double>(crowd.nodes);
  state.counters["allocs/tick"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
  // An inverted rate is seconds per owner tick: 1,000 iterations * 200 owners in 0.2 s gives 1 us.
  state.counters["per_owner_tick"] = benchmark::Counter(static_cast<double>(state.iterations()) * kOwners,
                                                        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  // Also catches a graph that failed to load, which leaves nodes at 0 and no owners to tick.
  if (crowd.nodes != 30) state.SkipWithError("the graph is not 30 nodes");
  if (allocations != 0) state.SkipWithError("a steady-state tick allocated");
}
BENCHMARK(BM_TwoHundredOwnersOfAThirtyNodeGraph)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
