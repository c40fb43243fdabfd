/*
 * Drives the employee manager through a café's day: letting the team in, hiring, paying salaries,
 * pairing idle employees for a talk, shifting positions and closing. The saved records live in the
 * team, while the employees in the café are pooled characters with their own copy of the status,
 * so several tests check both sides. Whether an employee may be given work is read from the
 * board's free list, which the salary and the current task decide.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"
#include "Scripts/AI/MovementPoint.h"
#include "Scripts/Animation/CharacterAnimation.h"
#include "Scripts/Inventory/InventoryManager.h"
#include "tests/Scripts/Character/Employee/EmployeeWorld.h"

using employeetest::EmployeeWorld;
using employeetest::Record;

namespace {

// The fixture is itself a world, reachable as e. Tests that loop over cases build a separate local
// world for each one, so that no list, money or pooled character passes from one case to the next.
class EmployeeManagerTest : public ::testing::Test, public EmployeeWorld {
 protected:
  EmployeeWorld& e = *this;  // the world this fixture is, by its old name
};

TEST_F(EmployeeManagerTest, APreparationLetsInTheTeamAndPartTimersWithTasksOneEveryOneToThreeSeconds) {
  e.team->activeEmployeeList = {Record(0), Record(1, EmployeeJob::Cook), Record(2)};
  // This part-timer has no tasks left and must not come in, which is why three entries are
  // expected from four records.
  e.team->freelanceEmployeeList = {Record(-1, EmployeeJob::Waiter, 0)};
  // A fixed seed makes the random gaps the same in every run.
  zeve::Random::Seed(7);
  e.manager->StartTimerSpawnEmployee();
  std::vector<float> entries;
  const double start = zeve::Time::time;
  // Three gaps of at most 3 seconds take 9 seconds, so 15 seconds at 60 frames each leave room to
  // notice a fourth entry.
  for (int frame = 0; frame < 60 * 15; ++frame) {
    const size_t before = e.manager->activeEmployeesList.size();
    e.w.world.Step();
    if (e.manager->activeEmployeesList.size() > before) entries.push_back(static_cast<float>(zeve::Time::time - start));
  }
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_FALSE(e.manager->isTiming);
  float last = 0;
  for (float at : entries) {
    // Entries are noticed only once per frame, so the limits get a small tolerance of 0.05
    // seconds.
    EXPECT_GE(at - last, 1.0f - 0.05f);
    EXPECT_LE(at - last, 3.0f + 0.05f);
    last = at;
  }
  std::vector<int> ids;
  for (const auto& ref : e.manager->activeEmployeesList) ids.push_back(ref->status->employeeData.employeeID);
  // Sorted because the test cares about who came in, not in which order.
  std::sort(ids.begin(), ids.end());
  EXPECT_EQ(ids, (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(e.board->employeeList.size(), 3u);
}

TEST_F(EmployeeManagerTest, HiringGoesToTheTeamOrTheStoredListAndComesInOnlyWhileOpen) {
  struct Case {
    bool closed;
    int limit;
    // Closed: the new hire joins the team but does not come in. Open with room: joins and comes
    // in. Open with a limit of 1 and one already working: goes to the stored list and stays
    // outside.
    size_t active, stored, inCafe;
  } cases[] = {{true, 30, 2, 0, 0}, {false, 30, 2, 0, 1}, {false, 1, 1, 1, 0}};
  for (const Case& c : cases) {
    EmployeeWorld w;
    w.team->activeEmployeeList = {Record(0)};
    // A gap in the ids: a count of records would hand out id 1 twice.
    w.team->inventoryEmployeeList.clear();
    w.team->activeEmployeeList[0].employeeID = 4;
    w.clock->isRealClose = c.closed;
    w.w.inventory->inventorySO->limitActiveEmployee = c.limit;
    const EmployeeData hired = w.manager->EmployPeople();
    EXPECT_EQ(hired.employeeID, 5) << c.closed << c.limit;
    EXPECT_EQ(w.team->activeEmployeeList.size(), c.active) << c.closed << c.limit;
    EXPECT_EQ(w.team->inventoryEmployeeList.size(), c.stored) << c.closed << c.limit;
    EXPECT_EQ(w.manager->activeEmployeesList.size(), c.inCafe) << c.closed << c.limit;
  }
}

TEST_F(EmployeeManagerTest, APartTimerWithOneTaskWorksOnceTellsTheAppOnceAndLeavesForGood) {
  int used = 0, left = 0;
  e.manager->updatePartTimerTaskAmount.Add([&used] { ++used; });
  e.manager->updatePartTimerExit.Add([&left] { ++left; });
  e.clock->isRealClose = false;
  e.manager->AddFreelanceToList(Record(0, EmployeeJob::Waiter, 1));
  ASSERT_EQ(e.manager->activeEmployeesList.size(), 1u);
  CharacterWorkBehavior& p = *e.manager->activeEmployeesList[0];
  // The record came with id 0, but a part-timer is given a negative one, so it cannot be mistaken
  // for a team member.
  EXPECT_EQ(p.status->employeeData.employeeID, -1);
  EXPECT_TRUE(p.status->isFreelance);
  p.status->UseTaskAmount();
  // For a team member this call would try to pay for new tasks; for a part-timer it changes
  // nothing.
  p.status->RefillTaskAmount();
  EXPECT_FALSE(e.IsFree(p)) << "a part-timer is never paid for more";
  p.ReturnToPool(true);
  EXPECT_EQ(used, 1);
  EXPECT_EQ(left, 1);
  EXPECT_EQ(e.team->freelanceEmployeeList[0].taskAmount, 0) << "the saved record keeps what is left";
  e.manager->StartTimerSpawnEmployee();
  // With the saved record at 0 tasks, the next preparation does not count this part-timer in
  // again.
  EXPECT_EQ(e.manager->activeEmployee, 0);
}

TEST_F(EmployeeManagerTest, AnUnpaidEmployeeWaitsOutsideTheFreeListUntilMoneyComesIn) {
  e.team->activeEmployeeList = {Record(0), Record(1), Record(2)};
  // One task is enough here: a single use empties it and makes the salary due.
  CharacterWorkBehavior& fourth = e.Enter(Record(3, EmployeeJob::Waiter, 1));
  e.Money() = 10;  // the fourth place costs 30
  fourth.status->UseTaskAmount();
  fourth.status->RefillTaskAmount();
  EXPECT_FALSE(e.IsFree(fourth));
  EXPECT_EQ(e.Money(), 10);
  // Income triggers the payment that failed before: 10 + 25 = 35, less the salary of 30, leaves 5.
  e.w.inventory->AddMoney(25);
  EXPECT_TRUE(e.IsFree(fourth));
  EXPECT_EQ(e.Money(), 5);
  EXPECT_EQ(fourth.status->employeeData.taskAmount, 10);
  // The refill has to reach the saved record as well as the character, or the paid tasks would be
  // lost.
  EXPECT_EQ(e.manager->GetEmployeeInActiveList(3)->taskAmount, 10);
  // The first three places cost nothing.
  EXPECT_EQ(e.manager->GetSalaryPriceById(0), 0);
}

// The salary is paid when the till holds it exactly, and not a coin less.
TEST_F(EmployeeManagerTest, TheSalaryIsPaidFromExactlyItsPriceInTheTill) {
  const struct {
    int money;
    bool paid;
    int left;
  } cases[] = {{29, false, 29}, {30, true, 0}};
  for (const auto& c : cases) {
    EmployeeWorld world;
    // Three records come first because their places are free; only the fourth has a price to test.
    world.team->activeEmployeeList = {Record(0), Record(1), Record(2)};
    CharacterWorkBehavior& fourth = world.Enter(Record(3, EmployeeJob::Waiter, 1));
    world.Money() = c.money;  // the fourth place costs 30
    fourth.status->UseTaskAmount();
    fourth.status->RefillTaskAmount();
    EXPECT_EQ(world.IsFree(fourth), c.paid) << c.money;
    EXPECT_EQ(world.Money(), c.left) << c.money;
  }
}

TEST_F(EmployeeManagerTest, IncomeListsOnlyEmployeesWithoutAJob) {
  CharacterWorkBehavior& busy = e.Enter(Record(0));
  CharacterWorkBehavior& idle = e.Enter(Record(1));
  // Both are taken off first, so whoever is listed afterwards was put there by the call under
  // test.
  e.board->freeEmployeeList.clear();
  busy.taskIndex = TaskType::ServeFood;
  e.manager->SetAllEmployeeToRefillTask();
  EXPECT_FALSE(e.IsFree(busy));
  EXPECT_TRUE(e.IsFree(idle));
}

TEST_F(EmployeeManagerTest, TwoFreeEmployeesTalkWithinFivePathNodes) {
  struct Case {
    int apart;
    bool talk;
  } cases[] = {{5, true}, {6, false}};
  for (const Case& c : cases) {
    EmployeeWorld w;
    CharacterWorkBehavior& a = w.Enter(Record(0));
    CharacterWorkBehavior& b = w.Enter(Record(1));
    w.Place(a, 1, 2);
    // The partner where the path from a counts exactly that many nodes.
    int x = 2;
    while (x < 10 && w.w.grid->CheckDistance(a.transform().position(), Grid::GridSystem::GetWorldPosition({x, 2})) < c.apart) ++x;
    ASSERT_EQ(w.w.grid->CheckDistance(a.transform().position(), Grid::GridSystem::GetWorldPosition({x, 2})), c.apart);
    w.Place(b, x, 2);
    w.board->freeEmployeeList.clear();
    w.board->AddFreeEmployee(&a);
    w.board->AddFreeEmployee(&b);
    EXPECT_EQ(a.talkBehavior->FindEmployeeToTalk(), c.talk) << c.apart;
    EXPECT_EQ(b.talkBehavior->hostToTalk.get() == &a, c.talk) << c.apart;
    EXPECT_EQ(b.talkBehavior->isWaitHost, c.talk) << c.apart;
    // Cancelling from the host's side clears both ends of the pair. It is also called where no
    // talk began, and must do no harm there.
    a.talkBehavior->CancelTalk();
    EXPECT_FALSE(b.talkBehavior->hostToTalk);
    EXPECT_FALSE(a.talkBehavior->employeeToTalk);
  }
}

TEST_F(EmployeeManagerTest, AWidenedCafeMovesTheEmployeesInsideAndTheirMarkers) {
  CharacterWorkBehavior& a = e.Enter(Record(0));
  a.targetGridPosition = {2, 2};
  e.manager->MoveAllPosition(3);
  // Only the column moves: 2 + 3 = 5, and the row stays 2.
  EXPECT_EQ(a.targetGridPosition, (Grid::GridPosition{5, 2}));
  const zeve::Vector3 marker = a.movementPoint->target.Get(*a.movementPoint)->transform().position();
  EXPECT_NEAR(marker.x, Grid::GridSystem::GetWorldPosition({5, 2}).x, 1e-4);
}

TEST_F(EmployeeManagerTest, ClosingSendsEveryoneHomeAndLetsGoOfTheirJobs) {
  CharacterWorkBehavior& a = e.Enter(Record(0, EmployeeJob::Cook));
  auto& fridge = e.Fridge(3, 3);
  e.Place(a, 3, 2);
  // The reservation gives closing something to undo, on the employee's side and in the fridge's
  // slot.
  ASSERT_TRUE(e.Reserve(a, fridge));
  e.manager->ReturnEmployeeToPool();
  EXPECT_TRUE(e.manager->activeEmployeesList.empty());
  EXPECT_TRUE(e.board->employeeList.empty());
  EXPECT_FALSE(a.gameObject().activeSelf());
  EXPECT_FALSE(a.reserveWork);
  for (const auto& slot : fridge.workerArray) EXPECT_FALSE(slot.characterWork) << "the slot is let go";
  // The pool gives the same character to the next one in.
  EXPECT_EQ(&e.Enter(Record(1)), &a);
}

}  // namespace
