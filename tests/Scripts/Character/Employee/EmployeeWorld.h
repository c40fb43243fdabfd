#pragma once
// The kitchen test café with the employee side: a door, the day clock, a team record, salaries
// and the employee manager with its pool of real employee characters (their graphs are not
// loaded, so nothing but the test moves them).
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "Engine/Graphs/Blackboard.h"
#include "Engine/Graphs/Task.h"
#include "Engine/Graphs/TaskRegistry.h"
#include "Scripts/Character/Employee/EmployeeManager.h"
#include "Scripts/Character/Employee/EmployeeStatus.h"
#include "Scripts/Character/Employee/EmployeeStatusData.h"
#include "Scripts/Character/Employee/EmployeeTalkBehavior.h"
#include "Scripts/DailyTotalSummary/TimeCircleManager.h"
#include "Scripts/Furniture/NotInteract/DoorFurniture.h"
#include "tests/Scripts/Furniture/KitchenChainWorld.h"

namespace employeetest {

inline const char* kTeamAssets = R"({"assets": [
  {"type": "EmployeeTeamSO", "name": "Team", "fields": {}},
  {"type": "EmployeePayment", "name": "Pay", "fields": {"refillTaskAmount": 10,
    "salaryPriceList": [0, 0, 0, 30, 30], "employmentPriceList": [0, 100, 200]}}
]})";

inline EmployeeData Record(int id, EmployeeJob job = EmployeeJob::Waiter, int tasks = 10) {
  EmployeeData r;
  r.employeeID = id;
  r.employeeName = "E" + std::to_string(id);
  r.employeeJob = job;
  r.taskAmount = tasks;
  return r;
}

class EmployeeWorld : public kitchenchain::KitchenChainWorld {
 public:
  EmployeeWorld() {
    // The building and kitchen assets load again with the team's.
    w.Catalogue("team", kTeamAssets);
    team = kitchenchain::A<EmployeeTeamSO>("Team");
    // Walked through, as the game's doors are: employees come in over the door's cell.
    if (auto* kind = kitchenchain::A<Tessarets::FurnitureData::FurnitureBaseSO>("121_Door_Test")) kind->blocksPath = false;
    door = dynamic_cast<Furniture::NotInteract::DoorFurniture*>(w.Spawn("Door", "121_Door_Test", 0, 1));
    zeve::GameObject& go = w.Create("EmployeeManager");
    clock = &go.AddComponent<TimeCircleManager>();
    manager = &go.AddComponent<EmployeeManager>();
    manager->employeeTeam = team;
    manager->employeePayment = kitchenchain::A<EmployeePayment>("Pay");
    go.AddComponent<EmployeeStatusData>();
    w.Step();
  }

  // A record in the team's active list, in the café and free.
  CharacterWorkBehavior& Enter(const EmployeeData& record) {
    team->activeEmployeeList.push_back(record);
    CharacterWorkBehavior* e = manager->ApplyEmployeeToRestaurant(record);
    EXPECT_NE(e, nullptr);
    e->isEntered = true;
    return *e;
  }
  // Stands the employee on the cell at once.
  void Place(CharacterWorkBehavior& e, int x, int y) {
    e.transform().SetPosition(Grid::GridSystem::GetWorldPosition({x, y}));
  }
  bool IsFree(const CharacterWorkBehavior& e) const {
    for (const auto& ref : board->freeEmployeeList)
      if (ref.get() == &e) return true;
    return false;
  }
  int& Money() { return w.inventory->inventorySO->money; }

  EmployeeTeamSO* team = nullptr;
  Furniture::NotInteract::DoorFurniture* door = nullptr;
  TimeCircleManager* clock = nullptr;
  EmployeeManager* manager = nullptr;
};

// One employee task, bound as a graph node would bind it, run on its own.
class TaskRun {
 public:
  TaskRun(const std::string& name, CharacterWorkBehavior& employee, const char* field = "characterWorkBehavior",
          nlohmann::json settings = nlohmann::json::object())
      : owner_(employee.gameObject()) {
    board_.Declare("employee", zeve::Ref<zeve::Object>(&employee));
    board_.Declare("flag", false);
    const zeve::Graphs::TaskType* type = zeve::Graphs::TaskRegistry::Find(name);
    EXPECT_NE(type, nullptr) << name;
    task_ = type->make();
    nlohmann::json node = {{"inputs", {{field, {{"var", "employee"}}}}}, {"settings", settings}};
    if (name == "ReserveToInteract") node["inputs"]["isReserveComplete"] = {{"var", "flag"}};
    zeve::Graphs::Binder binder(node, "test", "", name, board_, errors_);
    task_->Bind(binder);
    binder.Finish();
    EXPECT_TRUE(errors_.empty()) << (errors_.empty() ? "" : errors_[0].Text());
  }
  zeve::Graphs::Status Execute() {
    zeve::Graphs::TaskContext ctx{board_, owner_};
    return static_cast<zeve::Graphs::ActionTask&>(*task_).OnExecute(ctx);
  }
  bool Check() {
    zeve::Graphs::TaskContext ctx{board_, owner_};
    return static_cast<zeve::Graphs::ConditionTask&>(*task_).OnCheck(ctx);
  }
  bool Flag() const { return board_.Get<bool>(board_.Find("flag")); }

 private:
  zeve::Graphs::Blackboard board_;
  zeve::GameObject& owner_;
  std::unique_ptr<zeve::Graphs::Task> task_;
  std::vector<zeve::Graphs::GraphError> errors_;
};

}  // namespace employeetest
