#pragma once
// Runs a graph written in a test as JSON, tick by tick, without an owner component, so a test
// sees each tick's result. The graph is loaded into the library under `name`.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Engine/Graphs/GraphLibrary.h"
#include "Engine/Graphs/GraphRunner.h"
#include "Engine/Core/GameObject.h"

namespace zeve::test {

class GraphHarness {
 public:
  GraphHarness(GameObject& owner, const nlohmann::json& doc, const std::string& name = "Harness") : owner_(owner) {
    errors = Graphs::GraphLibrary::Load({{name + ".json", doc}});
    const Graphs::GraphAsset* asset = Graphs::GraphLibrary::Find(name);
    if (!asset) return;
    blackboard = asset->variables;
    std::vector<Graphs::GraphError> bindErrors;
    runner = std::make_unique<Graphs::GraphRunner>(*asset, blackboard, bindErrors);
    errors.insert(errors.end(), bindErrors.begin(), bindErrors.end());
  }
  // A graph of one task node (its root) with these variables.
  static nlohmann::json OneTask(nlohmann::json node, nlohmann::json variables = nlohmann::json::array()) {
    return {{"variables", std::move(variables)}, {"root", std::move(node)}};
  }

  bool ok() const { return runner && errors.empty(); }
  Graphs::Status Tick(float dt = 0) {
    Graphs::TaskContext ctx{blackboard, owner_, 0, dt};
    return runner->Tick(ctx);
  }
  // "S", "F" or "R" per tick, `count` ticks of `dt`.
  std::string Ticks(int count, float dt = 0) {
    std::string out;
    for (int i = 0; i < count; ++i) {
      Graphs::Status s = Tick(dt);
      out += s == Graphs::Status::Success ? 'S' : s == Graphs::Status::Failure ? 'F' : 'R';
    }
    return out;
  }
  void Stop() {
    Graphs::TaskContext ctx{blackboard, owner_, 0, 0};
    runner->Stop(ctx);
  }

  Graphs::Blackboard blackboard;
  std::unique_ptr<Graphs::GraphRunner> runner;
  std::vector<Graphs::GraphError> errors;

 private:
  GameObject& owner_;
};

}  // namespace zeve::test
