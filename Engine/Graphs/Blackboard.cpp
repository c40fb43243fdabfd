/*
 * Keeps a graph's variables in a list whose positions serve as slots. Variables are only appended,
 * so a slot stays valid as more are declared.
 */
#include "Engine/Graphs/Blackboard.h"

#include "Engine/Core/Log.h"

namespace zeve::Graphs {
namespace {
// Indexed by VarType, so the order must follow the enumeration.
constexpr const char* kTypeNames[] = {"bool", "int", "float", "string", "vector", "object"};
}

const char* VarTypeName(VarType type) { return kTypeNames[static_cast<int>(type)]; }

bool ParseVarType(std::string_view name, VarType& out) {
  for (int i = 0; i < 6; ++i)
    if (name == kTypeNames[i]) {
      out = static_cast<VarType>(i);
      return true;
    }
  return false;
}

int Blackboard::Declare(std::string name, Value initial) {
  // The first declaration's value wins: declaring an int as 5 and again as 7 returns the same
  // slot, still holding 5.
  if (int slot = Find(name); slot >= 0) return vars_[slot].value.index() == initial.index() ? slot : -1;
  vars_.push_back({std::move(name), std::move(initial)});
  return static_cast<int>(vars_.size()) - 1;
}

int Blackboard::Find(std::string_view name) const {
  for (std::size_t i = 0; i < vars_.size(); ++i)
    if (vars_[i].name == name) return static_cast<int>(i);
  return -1;
}

// A missing variable and one of another type give the same warning and -1.
int Blackboard::FindTyped(std::string_view name, VarType type) const {
  int slot = Find(name);
  if (slot < 0 || vars_[slot].type() != type) {
    Log::Warning("The graph has no " + std::string(VarTypeName(type)) + " variable '" + std::string(name) +
                 "'; the value is not set");
    return -1;
  }
  return slot;
}

}  // namespace zeve::Graphs
