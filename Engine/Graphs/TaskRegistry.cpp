/*
 * Holds the table from task names to factories, filled by static registrations and read when
 * graphs look up their tasks.
 */
#include "Engine/Graphs/TaskRegistry.h"

#include <map>

#include "Engine/Core/EngineState.h"
#include "Engine/Core/Log.h"

namespace zeve::Graphs {
namespace {
// Filled while the program loads (one entry per task type): no reset.
struct TypeTable {
  // The transparent comparison lets Find search by string_view without building a string.
  std::map<std::string, TaskType, std::less<>> types;
};
std::map<std::string, TaskType, std::less<>>& Types() { return EngineState::Of<TypeTable>().types; }
}  // namespace

bool TaskRegistry::Register(std::string name, TaskKind kind, std::function<std::unique_ptr<Task>()> make) {
  if (Types().count(name)) {
    Log::Error("Task type " + name + " is registered twice; the second is ignored");
    return false;
  }
  // The name is copied here because it is moved into the map key next.
  TaskType type{name, kind, std::move(make)};
  Types().emplace(std::move(name), std::move(type));
  return true;
}

const TaskType* TaskRegistry::Find(std::string_view name) {
  auto it = Types().find(name);
  // Map entries stay in place as others are added, so the pointer outlives later registrations.
  return it == Types().end() ? nullptr : &it->second;
}

std::vector<std::string> TaskRegistry::Names() {
  std::vector<std::string> names;
  for (const auto& [name, type] : Types()) names.push_back(name);
  return names;
}

}  // namespace zeve::Graphs
