/*
 * Reads the current phase from the global time manager and compares it with the phase set in the
 * graph, so no scene object has to be bound.
 */
#include "Engine/Graphs/TaskRegistry.h"
#include "Scripts/DailyTotalSummary/TimeCircleManager.h"
#include "Scripts/StateMachine/TaskNames.h"

namespace StateMachine {
namespace {

// The café's day phase; false while there is no day cycle.
class CheckTimeType : public zeve::Graphs::ConditionTask {
 public:
  void Bind(zeve::Graphs::Binder& b) override { b.Setting("timeType", timeType, kTimeTypeNames); }
  bool OnCheck(zeve::Graphs::TaskContext&) override {
    // The instance is fetched anew at each check, so no pointer to an old manager is kept.
    TimeCircleManager* time = TimeCircleManager::Instance;
    return time && time->timeType == timeType;
  }
  std::string Label() const override {
    return std::string("Is Time Type == ") + NameOf(kTimeTypeNames, static_cast<int>(timeType));
  }

 private:
  TimeType timeType = TimeType::Preparation;
};

}  // namespace
ZEVE_REGISTER_TASK(CheckTimeType);
}  // namespace StateMachine
