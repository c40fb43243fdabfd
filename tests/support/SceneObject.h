#pragma once
// An object of a shipped scene file by name, wherever it stands, as the designers laid it out
// (tests instantiate it to run a piece of the interface as the game has it).
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Engine/Core/Paths.h"

namespace zeve::test {

inline nlohmann::json SceneObject(const std::string& name, const std::string& scene = "Scenes/UIScene.json") {
  std::ifstream in(zeve::Paths::DataPath(scene));
  const nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
  std::vector<const nlohmann::json*> todo;
  if (doc.is_object() && doc.contains("objects"))
    for (const nlohmann::json& o : doc["objects"]) todo.push_back(&o);
  while (!todo.empty()) {
    const nlohmann::json* o = todo.back();
    todo.pop_back();
    if (o->value("name", "") == name) return *o;
    if (auto it = o->find("children"); it != o->end())
      for (const nlohmann::json& c : *it) todo.push_back(&c);
  }
  ADD_FAILURE() << scene << " has no " << name;
  return {};
}

}  // namespace zeve::test
