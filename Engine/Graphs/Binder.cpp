/*
 * Turns one node's JSON into the values and variable slots that a task asks for. Each BindSlot,
 * ReadSetting or ReadEnum call notes the name it was asked for and then looks it up in the node.
 * Finish compares those notes with the keys present, so it must come after the last of these
 * calls, or keys not yet asked for are reported as unknown. Mistakes are appended to the shared
 * error list and never thrown, so one pass can report several.
 */
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <nlohmann/json.hpp>

#include "Engine/Graphs/Task.h"

namespace zeve::Graphs {
using nlohmann::json;

// Converts without coercing between kinds, except that a float takes any JSON number. When it
// returns false, out keeps what it held, which lets callers put a default there first.
bool ReadValue(const json& j, VarType type, Value& out) {
  switch (type) {
    case VarType::Bool:
      if (!j.is_boolean()) return false;
      out = j.get<bool>();
      return true;
    case VarType::Int:
      if (!j.is_number_integer()) return false;
      // The range is tested at 64 bits before narrowing, so 3000000000 is refused instead of
      // wrapping. Unsigned numbers have their own test because one above the signed 64-bit maximum
      // would turn negative if read as int64.
      if (j.is_number_unsigned() ? j.get<std::uint64_t>() > INT32_MAX
                                 : (j.get<std::int64_t>() > INT32_MAX || j.get<std::int64_t>() < INT32_MIN))
        return false;
      out = j.get<int>();
      return true;
    case VarType::Float: {
      if (!j.is_number()) return false;
      double d = j.get<double>();
      // The limit sits just below the largest float, so the cast that follows cannot overflow.
      if (!std::isfinite(d) || std::fabs(d) > 3.0e38) return false;
      out = static_cast<float>(d);
      return true;
    }
    case VarType::String:
      if (!j.is_string()) return false;
      out = j.get<std::string>();
      return true;
    case VarType::Vector: {
      // Two numbers are enough: [1, 2] becomes (1, 2, 0). Each component goes through the Float
      // case and its range check.
      if (!j.is_array() || j.size() < 2 || j.size() > 3) return false;
      float c[3] = {0, 0, 0};
      for (std::size_t i = 0; i < j.size(); ++i) {
        Value v;
        if (!ReadValue(j[i], VarType::Float, v)) return false;
        c[i] = std::get<float>(v);
      }
      out = Vector3{c[0], c[1], c[2]};
      return true;
    }
    case VarType::Object:
      return false;
  }
  return false;
}

Binder::Binder(const json& node, std::string file, std::string path, std::string task, const Blackboard& variables,
               std::vector<GraphError>& errors)
    : node_(node), file_(std::move(file)), path_(std::move(path)), task_(std::move(task)), variables_(variables),
      errors_(errors) {}

void Binder::Error(const std::string& where, const std::string& message) {
  errors_.push_back({file_, path_ + where, message});
}

// Returns a slot only when the input names a variable of the right type. A result of -1 covers
// both a fixed value and an error, so only the error list tells them apart. An absent input leaves
// *fixed at the caller's default.
int Binder::BindSlot(const char* name, VarType type, bool mustBeVariable, Value* fixed, bool optional) {
  // Noted before any return, so that Finish knows the name even when the input is absent or wrong.
  inputs_.emplace_back(name);
  auto inputs = node_.find("inputs");
  const json* value = nullptr;
  if (inputs != node_.end() && inputs->is_object()) {
    auto it = inputs->find(name);
    if (it != inputs->end()) value = &*it;
  }
  const std::string where = std::string("/inputs/") + name;
  if (!value) {
    if (mustBeVariable && !optional) Error(where, task_ + " input '" + name + "' names no variable");
    return -1;
  }
  // An object without "var" goes on to the checks for fixed values, where it is reported because
  // no type is written as an object.
  if (value->is_object() && value->contains("var")) {
    const json& var = (*value)["var"];
    if (!var.is_string() || value->size() != 1) {
      Error(where, "an input names its variable as {\"var\": \"name\"}");
      return -1;
    }
    const std::string varName = var.get<std::string>();
    int slot = variables_.Find(varName);
    if (slot < 0) {
      Error(where + "/var", "unknown variable '" + varName + "'");
      return -1;
    }
    // The match is exact: a float input accepts the literal 3 but not an int variable.
    if (variables_.variables()[slot].type() != type) {
      Error(where + "/var", "variable '" + varName + "' is " + VarTypeName(variables_.variables()[slot].type()) +
                                ", but " + task_ + " input '" + name + "' takes " + VarTypeName(type));
      return -1;
    }
    return slot;
  }
  // An object has no fixed form: an optional object input given anything but a variable is wrong too.
  if (mustBeVariable || !fixed) {
    Error(where, task_ + " input '" + name + "' names no variable");
    return -1;
  }
  if (!ReadValue(*value, type, *fixed)) Error(where, task_ + " input '" + name + "' takes a " + VarTypeName(type));
  return -1;
}

// True only when out was written. An absent setting is no error; one of the wrong type is reported
// and also gives false.
bool Binder::ReadSetting(const char* name, VarType type, Value& out) {
  settings_.emplace_back(name);
  auto settings = node_.find("settings");
  if (settings == node_.end() || !settings->is_object()) return false;
  auto it = settings->find(name);
  if (it == settings->end()) return false;
  if (ReadValue(*it, type, out)) return true;
  Error(std::string("/settings/") + name, task_ + " setting '" + name + "' takes a " + VarTypeName(type));
  return false;
}

// Accepts a name or its position: with the names "a", "b" and "c", both "b" and 1 set index to 1,
// while "d" and 3 are errors. Unless it returns true, index is unchanged.
bool Binder::ReadEnum(const char* name, std::initializer_list<const char*> names, int& index) {
  settings_.emplace_back(name);
  auto settings = node_.find("settings");
  if (settings == node_.end() || !settings->is_object()) return false;
  auto it = settings->find(name);
  if (it == settings->end()) return false;
  const int count = static_cast<int>(names.size());
  if (it->is_string()) {
    const std::string text = it->get<std::string>();
    for (int i = 0; i < count; ++i)
      if (text == names.begin()[i]) {
        index = i;
        return true;
      }
  } else if (it->is_number_integer() && it->get<std::int64_t>() >= 0 && it->get<std::int64_t>() < count) {
    index = it->get<int>();
    return true;
  }
  std::string list;
  for (const char* n : names) list += (list.empty() ? "" : ", ") + std::string(n);
  Error(std::string("/settings/") + name, task_ + " setting '" + name + "' is one of " + list);
  return false;
}

void Binder::Finish() {
  auto check = [&](const char* key, const std::vector<std::string>& known, const char* what) {
    auto it = node_.find(key);
    if (it == node_.end()) return;
    // The lookups above treat a block that is not an object as absent, so its wrong shape is
    // reported here.
    if (!it->is_object()) {
      Error(std::string("/") + key, std::string(key) + " are an object of names");
      return;
    }
    for (const auto& [k, v] : it->items())
      if (std::find(known.begin(), known.end(), k) == known.end())
        Error(std::string("/") + key + "/" + k, task_ + " has no " + what + " '" + k + "'");
  };
  check("inputs", inputs_, "input");
  check("settings", settings_, "setting");
}

}  // namespace zeve::Graphs
