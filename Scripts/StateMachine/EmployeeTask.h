#pragma once
// What employee tasks share: the employee input (under either spelling a task uses), the
// reserve pattern, and the employee's fetch entry and serving order on the work board.
#include <string>
#include <string_view>

#include "Engine/Graphs/Task.h"
#include "Scripts/Character/Employee/CharacterWorkBehavior.h"
#include "Scripts/WorkInRestaurant/WorkManager.h"

namespace Grid {
class GridCellData;
}

namespace StateMachine {

inline constexpr const char* kEmployeeBehavior = "characterWorkBehavior";
inline constexpr const char* kEmployeeBehaviour = "characterWorkBehaviour";
inline constexpr const char* kNoInteractGrid = "Can't Found InteractGrid in ReserveToInteract";

enum class ReserveBy { Employee, Position };
enum class LogWhen { Always, SaveDebug };

// Moves the employee's destination marker to the cell's centre (z 0) and aims at the cell.
void WalkToCell(CharacterWorkBehavior& employee, const Grid::GridCellData& cell);

// The reserve pattern. Running while there is nothing to reserve or the piece refuses; Failure
// for an employee already inside an interaction (nothing changes); otherwise Success, reserved
// when a cell was found, logged when not.
zeve::Graphs::Status ReservePattern(CharacterWorkBehavior& employee, ReserveBy by, std::string_view message,
                                    LogWhen when);

// The employee's fetch entry (among the carried ingredients) and serving order, or none.
SendIngredientRef FetchEntryOf(const CharacterWorkBehavior& employee);
FoodOrderRef ServingOrderOf(const CharacterWorkBehavior& employee);

class EmployeeCondition : public zeve::Graphs::ConditionTask {
 public:
  explicit EmployeeCondition(const char* field = kEmployeeBehavior) : field_(field) {}
  void Bind(zeve::Graphs::Binder& b) override { b.Object(field_, employee_); }
  bool OnCheck(zeve::Graphs::TaskContext& ctx) override {
    CharacterWorkBehavior* employee = employee_.Get(ctx);
    return employee && Check(*employee);
  }
  virtual bool Check(CharacterWorkBehavior& employee) = 0;

 protected:
  const char* field_;
  zeve::Graphs::ObjectIn<CharacterWorkBehavior> employee_;
};

// Acts on the employee and succeeds; without an employee it fails.
class EmployeeAction : public zeve::Graphs::ActionTask {
 public:
  explicit EmployeeAction(const char* field = kEmployeeBehavior) : field_(field) {}
  void Bind(zeve::Graphs::Binder& b) override { b.Object(field_, employee_); }
  zeve::Graphs::Status OnExecute(zeve::Graphs::TaskContext& ctx) override {
    CharacterWorkBehavior* employee = employee_.Get(ctx);
    return employee ? Act(*employee, ctx) : zeve::Graphs::Status::Failure;
  }
  virtual zeve::Graphs::Status Act(CharacterWorkBehavior& employee, zeve::Graphs::TaskContext& ctx) = 0;

 protected:
  const char* field_;
  zeve::Graphs::ObjectIn<CharacterWorkBehavior> employee_;
};

// A reserve task: picks the piece (false: fail, nothing to go to), then the reserve pattern,
// tried again every tick while it runs.
class EmployeeReserveAction : public EmployeeAction {
 public:
  using EmployeeAction::EmployeeAction;
  zeve::Graphs::Status Act(CharacterWorkBehavior& employee, zeve::Graphs::TaskContext&) override {
    if (employee.isWorking) return zeve::Graphs::Status::Failure;
    if (!Choose(employee)) return zeve::Graphs::Status::Failure;
    return Reserve(employee);
  }
  zeve::Graphs::Status OnUpdate(zeve::Graphs::TaskContext& ctx) override {
    CharacterWorkBehavior* employee = employee_.Get(ctx);
    return employee ? Reserve(*employee) : zeve::Graphs::Status::Failure;
  }
  virtual bool Choose(CharacterWorkBehavior& employee) = 0;
  virtual zeve::Graphs::Status Reserve(CharacterWorkBehavior& employee) = 0;
};

}  // namespace StateMachine
