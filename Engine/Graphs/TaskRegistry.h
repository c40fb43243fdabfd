#pragma once
// The game's task types by name: the only way a graph file reaches code.
//   namespace { class CheckCustomerIndex : public zeve::Graphs::ConditionTask { ... }; }
//   ZEVE_REGISTER_TASK(CheckCustomerIndex);
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "Engine/Graphs/Task.h"

namespace zeve::Graphs {

enum class TaskKind { Action, Condition };

struct TaskType {
  std::string name;
  TaskKind kind;
  std::function<std::unique_ptr<Task>()> make;
};

class TaskRegistry {
 public:
  // False (and an error) when the name is taken.
  static bool Register(std::string name, TaskKind kind, std::function<std::unique_ptr<Task>()> make);
  static const TaskType* Find(std::string_view name);
  static std::vector<std::string> Names();
};

}  // namespace zeve::Graphs

#define ZEVE_REGISTER_TASK(Type)                                                                       \
  [[maybe_unused]] static const bool zeve_task_registered_##Type = ::zeve::Graphs::TaskRegistry::Register( \
      #Type,                                                                                          \
      std::is_base_of_v<::zeve::Graphs::ConditionTask, Type> ? ::zeve::Graphs::TaskKind::Condition     \
                                                             : ::zeve::Graphs::TaskKind::Action,       \
      [] { return std::unique_ptr<::zeve::Graphs::Task>(new Type()); })
