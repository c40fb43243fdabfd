/*
 * Compares the job stored in an employee's status with the job set in the graph; the label names
 * the wanted job, not the employee's.
 */
#include "Engine/Graphs/TaskRegistry.h"
#include "Scripts/Character/Employee/CharacterWorkBehavior.h"
#include "Scripts/Character/Employee/EmployeeStatus.h"
#include "Scripts/StateMachine/TaskNames.h"

namespace StateMachine {
namespace {

// The job the employee works as now is the given one.
class CheckEmployeeJob : public zeve::Graphs::ConditionTask {
 public:
  void Bind(zeve::Graphs::Binder& b) override {
    b.Object("characterWorkBehavior", characterWorkBehavior);
    b.Setting("employeeJob", employeeJob, kEmployeeJobNames);
  }
  bool OnCheck(zeve::Graphs::TaskContext& ctx) override {
    CharacterWorkBehavior* employee = characterWorkBehavior.Get(ctx);
    // The job lives in the status object, so that link is tested before it is read. An employee
    // without a status matches no job, not even the default Waiter.
    return employee && employee->status && employee->status->employeeJob == employeeJob;
  }
  std::string Label() const override {
    return std::string("Employee Job == ") + NameOf(kEmployeeJobNames, static_cast<int>(employeeJob));
  }

 private:
  zeve::Graphs::ObjectIn<CharacterWorkBehavior> characterWorkBehavior;
  EmployeeJob employeeJob = EmployeeJob::Waiter;
};

}  // namespace
ZEVE_REGISTER_TASK(CheckEmployeeJob);
}  // namespace StateMachine
