#pragma once
// The variables of one running graph: typed, declared by the graph (and its sub-graphs), found by
// name once when a graph is bound and by slot on every tick.
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"

namespace zeve::Graphs {

// The order matches Value's alternatives.
enum class VarType : std::uint8_t { Bool, Int, Float, String, Vector, Object };
using Value = std::variant<bool, int, float, std::string, Vector3, Ref<Object>>;

const char* VarTypeName(VarType type);
// "bool", "int", "float", "string", "vector", "object"; false for anything else.
bool ParseVarType(std::string_view name, VarType& out);

template <class T>
constexpr VarType VarTypeOf() {
  if constexpr (std::is_same_v<T, bool>) return VarType::Bool;
  else if constexpr (std::is_same_v<T, int>) return VarType::Int;
  else if constexpr (std::is_same_v<T, float>) return VarType::Float;
  else if constexpr (std::is_same_v<T, std::string>) return VarType::String;
  else if constexpr (std::is_same_v<T, Vector3>) return VarType::Vector;
  else {
    static_assert(std::is_same_v<T, Ref<Object>>, "a graph variable is bool, int, float, string, Vector3 or Ref<Object>");
    return VarType::Object;
  }
}

struct Variable {
  std::string name;
  Value value;
  VarType type() const { return static_cast<VarType>(value.index()); }
};

class Blackboard {
 public:
  // Adds a variable, or keeps the one of that name when its type matches; -1 on a type clash.
  int Declare(std::string name, Value initial);
  // Slot of a variable, -1 when there is none.
  int Find(std::string_view name) const;
  const std::vector<Variable>& variables() const { return vars_; }

  // By slot (bound at load, so the type is known to match).
  template <class T>
  const T& Get(int slot) const { return std::get<T>(vars_[slot].value); }
  template <class T>
  void Set(int slot, T value) { std::get<T>(vars_[slot].value) = std::move(value); }

  // Copies a value into a slot of the same type; anything else is ignored.
  void Assign(int slot, const Value& value) {
    if (slot >= 0 && vars_[slot].value.index() == value.index()) vars_[slot].value = value;
  }

  // By name, for game code that hands a graph its objects; false (and a warning) when the graph
  // has no such variable of that type.
  template <class T>
  bool Set(std::string_view name, T value) {
    int slot = FindTyped(name, VarTypeOf<T>());
    if (slot < 0) return false;
    Set<T>(slot, std::move(value));
    return true;
  }
  bool SetObject(std::string_view name, Object* object) { return Set<Ref<Object>>(name, Ref<Object>(object)); }
  // Null when missing or of another type.
  template <class T>
  const T* Find(std::string_view name) const {
    int slot = Find(name);
    return slot < 0 ? nullptr : std::get_if<T>(&vars_[slot].value);
  }

 private:
  int FindTyped(std::string_view name, VarType type) const;
  std::vector<Variable> vars_;
};

}  // namespace zeve::Graphs
