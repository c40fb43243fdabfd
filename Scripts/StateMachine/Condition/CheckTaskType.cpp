/*
 * Compares the employee's taskIndex with the task type set in the graph, and names the wanted type
 * in the label.
 */
#include "Engine/Graphs/TaskRegistry.h"
#include "Scripts/Character/Employee/CharacterWorkBehavior.h"
#include "Scripts/StateMachine/TaskNames.h"

namespace StateMachine {
namespace {

// The employee's current job is the given one.
class CheckTaskType : public zeve::Graphs::ConditionTask {
 public:
  void Bind(zeve::Graphs::Binder& b) override {
    b.Object("characterWorkBehavior", characterWorkBehavior);
    b.Setting("taskType", taskType, kTaskTypeNames);
  }
  bool OnCheck(zeve::Graphs::TaskContext& ctx) override {
    CharacterWorkBehavior* employee = characterWorkBehavior.Get(ctx);
    // taskIndex sits on the work behavior itself, so no status is needed here. An unresolved
    // employee gives false even for the default, Free.
    return employee && employee->taskIndex == taskType;
  }
  std::string Label() const override {
    return std::string("Task Type == ") + NameOf(kTaskTypeNames, static_cast<int>(taskType));
  }

 private:
  zeve::Graphs::ObjectIn<CharacterWorkBehavior> characterWorkBehavior;
  TaskType taskType = TaskType::Free;
};

}  // namespace
ZEVE_REGISTER_TASK(CheckTaskType);
}  // namespace StateMachine
