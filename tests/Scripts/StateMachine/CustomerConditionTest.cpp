/*
 * Runs single condition tasks against a known customer group and compares their status with a
 * table, then compares task labels with the text expected for given settings. In the first suite a
 * row may alter the world, after which CustomerFixture::Run ticks a one-node graph for the chosen
 * member. The second suite needs no graph or customer: it makes a task from the registry, binds it
 * to the row's settings and reads its label.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "CustomerFixture.h"

namespace zeve::test {
namespace {
using nlohmann::json;

// member indexes the fixture's customers, so with the three built below it must be 0 to 2.
struct ConditionCase {
  const char* task;
  json settings;
  std::function<void(CustomerFixture&)> setup;
  int member;
  bool expected;
};

// GoogleTest constructs a new fixture for each row, so the table, group and customers one setup
// alters are not those of the next row.
class CustomerConditionTest : public ::testing::TestWithParam<ConditionCase>, public CustomerFixture {
 protected:
  // Three members give the rows a member 2 to ask, and a group that is not alone until a setup
  // shrinks its list to one.
  CustomerConditionTest() : CustomerFixture(3) {}
  CustomerFixture& f = *this;  // the world this fixture is, by its old name
};

TEST_P(CustomerConditionTest, Answers) {
  const ConditionCase& c = GetParam();
  // The setup has to come first, because Run ticks the graph before it returns. An empty function
  // is skipped, since calling one throws.
  if (c.setup) c.setup(f);
  // Run also answers Failure when the graph does not build, but it then records a test failure of
  // its own, so a row expecting false cannot pass that way.
  Graphs::Status s = f.Run(c.member, TaskNode(c.task, c.settings));
  EXPECT_EQ(s, c.expected ? Graphs::Status::Success : Graphs::Status::Failure) << c.task;
}

auto Nothing = [](CustomerFixture&) {};

// The index rows ask member 1, built with customerIndex 1: index 0 is false while customer 0 is
// present and true once it has returned to the pool. The state setting is given by name (Sit) and
// by number (4, expected to match ExitRestaurant).
INSTANTIATE_TEST_SUITE_P(
    Customer, CustomerConditionTest,
    ::testing::Values(
        ConditionCase{"CheckCanCallForPayBill", json::object(), Nothing, 0, false},
        ConditionCase{"CheckCanCallForPayBill", json::object(), [](auto& f) { f.table->canCallForPayBill = true; }, 0, true},
        ConditionCase{"CheckChillingCustomerServeFood", json::object(), Nothing, 0, false},
        ConditionCase{"CheckChillingCustomerServeFood", json::object(),
                      [](auto& f) { f.queue->isEveryChillingInServeFood = true; }, 1, true},
        ConditionCase{"CheckIsCallForOrderFood", json::object(), Nothing, 0, false},
        ConditionCase{"CheckIsCallForOrderFood", json::object(), [](auto& f) { f.table->callForOrderFood = true; }, 0, true},
        ConditionCase{"CheckIsCustomerComeAlone", json::object(), Nothing, 0, false},
        ConditionCase{"CheckIsCustomerComeAlone", json::object(), [](auto& f) { f.group->customerList.resize(1); }, 0, true},
        ConditionCase{"CheckIsCustomerTalking", json::object(), Nothing, 0, false},
        ConditionCase{"CheckIsCustomerTalking", json::object(), [](auto& f) { f.talk->StartTalk(f.customers[0], 2); }, 1, true},
        ConditionCase{"CheckCustomerIndex", json{{"index", 1}}, Nothing, 1, true},
        ConditionCase{"CheckCustomerIndex", json{{"index", 0}}, Nothing, 1, false},
        // When the leader has gone home the next member leads.
        ConditionCase{"CheckCustomerIndex", json{{"index", 0}}, [](auto& f) { f.customers[0]->ReturnToPool(true); }, 1, true},
        ConditionCase{"CheckCustomerState", json{{"customerState", "Sit"}}, Nothing, 0, false},
        ConditionCase{"CheckCustomerState", json{{"customerState", "Sit"}},
                      [](auto& f) { f.customers[0]->customerState = CustomerState::Sit; }, 0, true},
        ConditionCase{"CheckCustomerState", json{{"customerState", 4}},
                      [](auto& f) { f.customers[2]->customerState = CustomerState::ExitRestaurant; }, 2, true},
        ConditionCase{"CheckCustomerType", json{{"type", "Starving"}}, Nothing, 0, false},
        ConditionCase{"CheckCustomerType", json{{"type", "Starving"}},
                      [](auto& f) { f.customers[0]->type = CustomerType::Starving; }, 0, true},
        // A customer without a table or group answers false rather than reaching through nothing.
        ConditionCase{"CheckCanCallForPayBill", json::object(), [](auto& f) { f.customers[0]->customerGroup.reset(); }, 0, false},
        ConditionCase{"CheckIsCustomerComeAlone", json::object(), [](auto& f) { f.customers[0]->customerGroup.reset(); }, 0, false}));

struct LabelCase {
  const char* task;
  json settings;
  const char* label;
};

class TaskLabelTest : public ::testing::TestWithParam<LabelCase>, public TestWorld {};

TEST_P(TaskLabelTest, IsBuiltFromTheSettings) {
  const LabelCase& c = GetParam();
  const Graphs::TaskType* type = Graphs::TaskRegistry::Find(c.task);
  // Stops the row here for an unregistered name, before type is dereferenced.
  ASSERT_NE(type, nullptr) << c.task;
  auto task = type->make();
  Graphs::Blackboard vars;
  std::vector<Graphs::GraphError> errors;
  json node = {{"settings", c.settings}};
  Graphs::Binder binder(node, "T.json", "/root", c.task, vars, errors);
  // Bind comes before Label because the expected text carries bound values: index 2 must give
  // "CustomerIndex == 2".
  task->Bind(binder);
  EXPECT_EQ(task->Label(), c.label);
}

INSTANTIATE_TEST_SUITE_P(
    Labels, TaskLabelTest,
    ::testing::Values(LabelCase{"CheckCustomerIndex", json{{"index", 2}}, "CustomerIndex == 2"},
                      LabelCase{"CheckCustomerState", json{{"customerState", "WaitForCollectDish"}},
                                "CustomerState == WaitForCollectDish"},
                      LabelCase{"CheckCustomerType", json{{"type", "Chilling"}}, "Customer Type == Chilling"},
                      LabelCase{"CustomerPlayAnimation", json{{"animationState", "SitEat"}}, "Play Animation : SitEat"},
                      LabelCase{"CustomerSetBubbleChat", json{{"isStart", true}}, "Bubble Chat : Talk"},
                      LabelCase{"CustomerSetBubbleChat", json{{"isStart", false}}, "Bubble Chat : Exit"},
                      LabelCase{"CheckTimeType", json{{"timeType", "Open"}}, "Is Time Type == Open"},
                      LabelCase{"CheckTaskType", json{{"taskType", "CookFood"}}, "Task Type == CookFood"},
                      LabelCase{"CheckEmployeeJob", json{{"employeeJob", "Farmer"}}, "Employee Job == Farmer"}));

}  // namespace
}  // namespace zeve::test
