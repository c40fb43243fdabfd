#pragma once
// What a graph's leaves are: the game's task types, registered by name (TaskRegistry).
//
// An action task does its work when the graph reaches it. OnExecute returns Success or Failure
// to end at once, or Running to keep going; a running task gets OnUpdate on that same tick and
// every tick after, with elapsedTime counting scaled seconds since it started, until it ends
// itself. OnStop is called instead when the graph leaves it while it runs (a parent gives up,
// the owner stops or swaps graphs). A condition task only answers, at once, every time it is
// checked. Tasks keep no state between runs unless they say so.
//
// Inputs and settings are declared in Bind, the same for loading, checking and linting:
//   void Bind(Binder& b) override {
//     b.Object("customerBehavior", customerBehavior);   // must name an object variable
//     b.Input("waitTime", waitTime);                      // a variable or a fixed value
//     b.Setting("index", index);                          // a fixed value on the node
//   }
#include <initializer_list>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "Engine/Graphs/Blackboard.h"

namespace zeve {
class GameObject;
}

namespace zeve::Graphs {

enum class Status { Running, Success, Failure };

struct TaskContext {
  Blackboard& blackboard;
  GameObject& owner;
  float elapsedTime = 0;  // scaled seconds since the running task started
  float deltaTime = 0;    // scaled seconds of this tick
};

// A graph-variable input: read from its variable at every use, or a fixed value.
template <class T>
class In {
 public:
  In() = default;
  explicit In(T fixed) : fixed_(std::move(fixed)) {}
  const T& Get(const TaskContext& ctx) const { return slot_ < 0 ? fixed_ : ctx.blackboard.Get<T>(slot_); }
  // Writes the variable; a fixed input has nothing to write.
  void Set(TaskContext& ctx, T value) const {
    if (slot_ >= 0) ctx.blackboard.Set<T>(slot_, std::move(value));
  }

 private:
  friend class Binder;
  int slot_ = -1;
  T fixed_{};
};

// An object input: a variable holding a handle, read as T (null when gone or of another class).
template <class T>
class ObjectIn {
 public:
  T* Get(const TaskContext& ctx) const {
    return slot_ < 0 ? nullptr : dynamic_cast<T*>(ctx.blackboard.Get<Ref<Object>>(slot_).get());
  }

 private:
  friend class Binder;
  int slot_ = -1;
};

// A problem found while loading a graph: which file, where in it (a JSON pointer), and what.
struct GraphError {
  std::string file;
  std::string path;
  std::string message;
  std::string Text() const { return file + " " + path + ": " + message; }
};

// Binds a task's declared inputs and settings to one node of a graph file.
class Binder {
 public:
  Binder(const nlohmann::json& node, std::string file, std::string path, std::string task, const Blackboard& variables,
         std::vector<GraphError>& errors);

  template <class T>
  void Input(const char* name, In<T>& in) {
    Value fixed = in.fixed_;
    in.slot_ = BindSlot(name, VarTypeOf<T>(), false, &fixed);
    if (in.slot_ < 0) in.fixed_ = std::get<T>(fixed);
  }
  // An input the task writes: it must name a variable.
  template <class T>
  void Variable(const char* name, In<T>& in) {
    in.slot_ = BindSlot(name, VarTypeOf<T>(), true, nullptr);
  }
  // An object input; an optional one may be left out (it then reads null).
  template <class T>
  void Object(const char* name, ObjectIn<T>& in, bool optional = false) {
    in.slot_ = BindSlot(name, VarType::Object, !optional, nullptr, optional);
  }
  template <class T>
  void Setting(const char* name, T& value) {
    Value v = value;
    if (ReadSetting(name, VarTypeOf<T>(), v)) value = std::get<T>(v);
  }
  // An enumeration, by value name or number; `names` lists the names from value 0 up.
  template <class E>
  void Setting(const char* name, E& value, std::initializer_list<const char*> names) {
    int index = static_cast<int>(value);
    if (ReadEnum(name, names, index)) value = static_cast<E>(index);
  }
  // Reports inputs and settings the task does not have (call after Bind).
  void Finish();

 private:
  int BindSlot(const char* name, VarType type, bool mustBeVariable, Value* fixed, bool optional = false);
  bool ReadSetting(const char* name, VarType type, Value& out);
  bool ReadEnum(const char* name, std::initializer_list<const char*> names, int& index);
  void Error(const std::string& where, const std::string& message);

  const nlohmann::json& node_;
  std::string file_, path_, task_;
  const Blackboard& variables_;
  std::vector<GraphError>& errors_;
  std::vector<std::string> inputs_, settings_;
};

// Reads a JSON value as a graph value of `type` (a vector is [x, y] or [x, y, z]); objects have
// no JSON form.
bool ReadValue(const nlohmann::json& json, VarType type, Value& out);

class Task {
 public:
  virtual ~Task() = default;
  virtual void Bind(Binder&) {}
  // The one-line label the editor shows for the node; empty when the type has none.
  virtual std::string Label() const { return {}; }
};

class ActionTask : public Task {
 public:
  virtual Status OnExecute(TaskContext& ctx) = 0;
  virtual Status OnUpdate(TaskContext&) { return Status::Success; }
  virtual void OnStop(TaskContext&) {}
};

class ConditionTask : public Task {
 public:
  virtual bool OnCheck(TaskContext& ctx) = 0;
};

}  // namespace zeve::Graphs
