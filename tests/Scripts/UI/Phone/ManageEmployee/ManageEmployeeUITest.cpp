// The employee app over the employee test café: the rows' order and looks, the work and rest
// switch against the café's state, the fixed staff, jobs and farm priorities reaching the
// characters, the hooks the characters call, bad records, closing, and the phone's ways in.
#include "tests/Scripts/UI/Phone/ManageEmployee/StaffAppWorld.h"

#include "Engine/Core/Log.h"
#include "Scripts/Save/SaveName.h"
#include "tests/Scripts/UI/Phone/TestApps.h"

namespace staffapptest {
namespace {

// Adds nothing of its own: the test framework's fixture is joined with StaffAppWorld, which
// provides the café, the team, the phone and the app. Tests set the lists, the clock and the team
// cap, open the app, select a row and then compare three things that must agree: the employee
// lists, the characters in the café and what the panel shows. Employees 0, 1 and 2 are the fixed
// staff, part-timers have negative ids, and 3 upwards are ordinary hires.
class ManageEmployeeUITest : public ::testing::Test, public StaffAppWorld {};

TEST_F(ManageEmployeeUITest, RowsGoFarmersCooksWaitersPartTimersAfterTheirJobAndRestingLast) {
  team->activeEmployeeList = {Record(1, EmployeeJob::Cook), Record(3), Record(5, EmployeeJob::Farmer), Record(7)};
  team->inventoryEmployeeList = {Record(4, EmployeeJob::Farmer), Record(9)};
  team->freelanceEmployeeList = {Record(-1), Record(-2), Record(-3, EmployeeJob::Waiter, 0),
                                 Record(-4, EmployeeJob::Farmer)};
  Open();
  // Farmer 5 comes first with part-time farmer -4 behind it, then cook 1, waiters 3 and 7, and
  // their part-timers -2 and -1 in rising id order. Resting 4 and 9 close the list even though 4
  // is a farmer. Part-timer -3 has no tasks left and gets no row.
  EXPECT_EQ(RowIds(), (std::vector<int>{5, -4, 1, 3, 7, -2, -1, 4, 9}));
  // Working portraits in the working colour, resting ones in the resting colour.
  for (auto [id, resting] : {std::pair{5, false}, std::pair{-1, false}, std::pair{4, true}, std::pair{9, true}}) {
    EmployeeImageUI* portrait = Of(Row(id)->employeeImage, *Row(id));
    ASSERT_NE(portrait, nullptr);
    const zeve::Color want = resting ? portrait->restColor : portrait->activeColor;
    for (int layer = 0; layer < EmployeeImageUI::kLayerCount; ++layer)
      EXPECT_EQ(portrait->LayerImage(static_cast<EmployeeImageUI::Layer>(layer))->color, want) << id;
  }
  // Part-timers show their mark, full-timers not; a farmer its priority icon.
  EXPECT_TRUE(Shown(Of(Row(-1)->freelanceIconObject, *Row(-1))));
  EXPECT_FALSE(Shown(Of(Row(3)->freelanceIconObject, *Row(3))));
  EXPECT_TRUE(Shown(Of(Row(5)->farmPriorityIcon, *Row(5))));
  EXPECT_FALSE(Shown(Of(Row(3)->farmPriorityIcon, *Row(3))));
  // Reopening with fewer employees reuses the pool.
  const size_t pool = staff().buttonList.size();
  team->inventoryEmployeeList.clear();
  app->CloseUI();
  Open();
  EXPECT_EQ(staff().buttonList.size(), pool);
  // Nine rows less the two resting ones. The spare rows stay in the pool, so RowIds must count
  // only those on show.
  EXPECT_EQ(RowIds().size(), 7u);
}

TEST_F(ManageEmployeeUITest, TheSwitchFollowsTheCafeTheCharacterAndTheTeamCap) {
  // The first six flags set the scene and the last two are the expected result: which of the two
  // buttons is on show and whether it can be pressed.
  struct Case {
    const char* name;
    bool closed, resting, inCafe, entered, onBreak, atCap;
    bool workingShown, clickable;
  };
  // The cap matters only for someone coming back from rest. A resting employee who is still
  // walking out shows the working button, but disabled, because the character has not left the
  // café yet.
  const Case cases[] = {
      {"closed, working", true, false, false, false, false, false, true, true},
      {"open, working, entered", false, false, true, true, false, false, true, true},
      {"open, working, walking in", false, false, true, false, false, false, true, false},
      {"open, working, on a break", false, false, true, true, true, false, true, false},
      {"closed, resting, room", true, true, false, false, false, false, false, true},
      {"closed, resting, team full", true, true, false, false, false, true, false, false},
      {"open, resting, walking out", false, true, true, true, true, false, true, false},
      {"open, resting, gone, room", false, true, false, false, false, false, false, true},
      {"open, resting, gone, team full", false, true, false, false, false, true, false, false},
  };
  for (const Case& c : cases) {
    team->activeEmployeeList = {Record(0), Record(1), Record(2)};
    team->inventoryEmployeeList.clear();
    // The café is open while the scene is built, so characters can be put in it; the case's own
    // state is set just before the app opens. Returning everyone to the pool keeps a character of
    // the previous case out of this one.
    clock->isRealClose = false;
    manager->ReturnEmployeeToPool();
    if (c.inCafe) {
      CharacterWorkBehavior& e = Enter(Record(3));
      e.isEntered = c.entered;
      e.isTakeABreak = c.onBreak;
    } else {
      // Enter already puts the record in the active list, so it is added by hand only when no
      // character is wanted. Doing both would list employee 3 twice.
      team->activeEmployeeList.push_back(Record(3));
    }
    if (c.resting) team->SetEmployeeToInventory(*manager->GetEmployeeInActiveList(3));
    // Must follow the move to rest. With employee 3 resting, three remain active and a full team
    // means a cap of 3; read before the move, the size would be 4 and leave a free place.
    stock().limitActiveEmployee = c.atCap ? static_cast<int>(team->activeEmployeeList.size()) : 10;
    clock->isRealClose = c.closed;
    Open();
    Row(3)->OpenManageEmployee();
    EXPECT_EQ(Shown(Working()), c.workingShown) << c.name;
    EXPECT_EQ(Shown(Resting()), !c.workingShown) << c.name;
    EXPECT_EQ(Clickable(c.workingShown ? Working() : Resting()), c.clickable) << c.name;
    // This object appears in place of the switch for those who cannot use it, the fixed staff and
    // part-timers, so it stays hidden for employee 3.
    EXPECT_FALSE(Shown(Of(panel().workingButtonObject, panel()))) << c.name;
    app->CloseUI();
  }
}

TEST_F(ManageEmployeeUITest, TheStartingStaffNeitherRestsNorChangesJobWhilePartTimersDo) {
  team->activeEmployeeList = {Record(0), Record(1, EmployeeJob::Cook), Record(2, EmployeeJob::Farmer), Record(3)};
  team->freelanceEmployeeList = {Record(-1, EmployeeJob::Cook)};
  Open();
  for (int id : {0, 1, 2, -1}) {
    StaffInManageEmployeeButton* row = Row(id);
    row->OpenManageEmployee();
    EXPECT_FALSE(Shown(Working())) << id;
    EXPECT_FALSE(Shown(Resting())) << id;
    EXPECT_TRUE(Shown(Of(panel().workingButtonObject, panel()))) << id;
    const EmployeeJob job = row->employeeData()->employeeJob;
    EXPECT_TRUE(Shown(row->JobButton(job))) << id;
    // Only the part-timer has a negative id, so only its job button may be pressed.
    EXPECT_EQ(Clickable(row->JobButton(job)), id < 0) << id;
  }
  // Calls the handler directly, past the disabled button, to show that the handler refuses a fixed
  // job by itself.
  Row(1)->ClickChangeEmployeeJobFarmer();
  EXPECT_EQ(manager->GetEmployeeInActiveList(1)->employeeJob, EmployeeJob::Cook) << "a fixed job stays";
  // The button shown is that of the current job, and pressing it moves on to the next one, here
  // from cook to farmer.
  Row(-1)->JobButton(EmployeeJob::Cook)->onClick.Invoke();
  EXPECT_EQ(team->freelanceEmployeeList[0].employeeJob, EmployeeJob::Farmer);
  EXPECT_TRUE(Shown(Row(-1)->JobButton(EmployeeJob::Farmer)));
  EXPECT_FALSE(Shown(Row(-1)->JobButton(EmployeeJob::Cook)));
}

TEST_F(ManageEmployeeUITest, AJobAndAFarmPriorityReachTheCharacterInTheCafe) {
  clock->isRealClose = false;
  team->activeEmployeeList = {Record(0), Record(1), Record(2)};
  CharacterWorkBehavior& cook = Enter(Record(3, EmployeeJob::Cook));
  Open();
  Row(3)->OpenManageEmployee();
  Row(3)->JobButton(EmployeeJob::Cook)->onClick.Invoke();  // the cook's button hands on to farming
  w.Step();
  EXPECT_EQ(manager->GetEmployeeInActiveList(3)->employeeJob, EmployeeJob::Farmer);
  EXPECT_EQ(cook.status->employeeJob, EmployeeJob::Farmer);
  EXPECT_TRUE(Shown(Of(panel().farmPriorityPage, panel())));
  EXPECT_TRUE(Shown(Of(Row(3)->farmPriorityIcon, *Row(3))));
  FarmPriorityButton* fruit = nullptr;
  // Looks the button up by the priority it carries, so the test does not depend on the order of
  // the buttons in the panel.
  for (auto& ref : panel().farmPriorityButtonList)
    if (FarmPriorityButton* b = Of(ref, panel()); b && b->farmPriority == FarmPriority::Fruit) fruit = b;
  ASSERT_NE(fruit, nullptr);
  Of(fruit->button, *fruit)->onClick.Invoke();
  EXPECT_EQ(manager->GetEmployeeInActiveList(3)->farmPriority, FarmPriority::Fruit);
  // The record in the team list and the copy in the character's status are separate, so a change
  // has to reach both.
  EXPECT_EQ(cook.status->employeeData.farmPriority, FarmPriority::Fruit) << "the next farm job reads the character's copy";
  EXPECT_FALSE(Clickable(Of(fruit->button, *fruit)));
  EXPECT_EQ(Of(Row(3)->farmPriorityIcon, *Row(3))->sprite(), staff().fruitFarmPriorityIcon);
  EXPECT_FALSE(Clickable(Row(3)->DetailButton())) << "the row keeps its selected look";
  EXPECT_EQ(RowIds(), (std::vector<int>{3, 0, 1, 2})) << "every row still on show";
}

TEST_F(ManageEmployeeUITest, AnEntryEnablesTheWorkingButtonAndABreaksExitTheRestingOne) {
  clock->isRealClose = false;
  stock().limitActiveEmployee = 10;
  team->activeEmployeeList = {Record(0), Record(1), Record(2)};
  CharacterWorkBehavior& e = Enter(Record(3));
  // Enter hands back a character that counts as arrived, so the flag is taken back to get one
  // still on its way in.
  e.isEntered = false;  // still walking in
  Open();
  Row(3)->OpenManageEmployee();
  EXPECT_FALSE(Clickable(Working()));
  e.FinishEnterRestaurant();
  EXPECT_TRUE(Clickable(Working()));
  Working()->onClick.Invoke();  // to rest: it walks out on a break
  EXPECT_TRUE(e.isTakeABreak);
  // The record moves to the resting list at once while the character is still in the café. Until
  // ReturnToPool runs, the working button stays on show but disabled.
  EXPECT_EQ(manager->GetEmployeeInInventoryList(3)->employeeID, 3);
  EXPECT_TRUE(Shown(Working()));
  EXPECT_FALSE(Clickable(Working())) << "still walking out";
  EXPECT_EQ(RowIds(), (std::vector<int>{0, 1, 2, 3}));
  EXPECT_FALSE(Clickable(Row(3)->DetailButton()));
  e.ReturnToPool(true);
  EXPECT_TRUE(Shown(Resting()));
  EXPECT_TRUE(Clickable(Resting()));
  // The cap of 10 leaves room, so the return is allowed; the new character has to arrive before
  // the switch can be used again.
  Resting()->onClick.Invoke();  // back to work: it walks in at once
  EXPECT_NE(InCafe(3), nullptr);
  EXPECT_NE(manager->GetEmployeeInActiveList(3), nullptr);
  EXPECT_FALSE(Clickable(Working())) << "walking in again";
}

TEST_F(ManageEmployeeUITest, WhileClosedOnlyTheListsChange) {
  team->activeEmployeeList = {Record(0), Record(1), Record(2), Record(3)};
  // The team is exactly full with four. Sending one to rest leaves three, which is why the resting
  // button can be pressed afterwards. The clock is not touched, so the test relies on the world
  // starting closed.
  stock().limitActiveEmployee = 4;
  Open();
  Row(3)->OpenManageEmployee();
  Working()->onClick.Invoke();
  EXPECT_EQ(manager->activeEmployeesList.size(), 0u);
  ASSERT_NE(manager->GetEmployeeInInventoryList(3), nullptr);
  EXPECT_TRUE(Clickable(Resting()));
  Resting()->onClick.Invoke();
  EXPECT_NE(manager->GetEmployeeInActiveList(3), nullptr);
  EXPECT_EQ(manager->activeEmployeesList.size(), 0u);
  EXPECT_TRUE(Clickable(Working()));
}

TEST_F(ManageEmployeeUITest, APartTimersTasksCountDownInTheOpenPanel) {
  zeve::Localization::SetLanguage("en");
  clock->isRealClose = false;
  // The café is open, so adding the part-timer also puts its character in, under the id -1 that
  // the manager gave it.
  manager->AddFreelanceToList(Record(0, EmployeeJob::Waiter, 3));
  CharacterWorkBehavior* p = InCafe(-1);
  ASSERT_NE(p, nullptr);
  Open();
  Row(-1)->OpenManageEmployee();
  zeve::Text* tasks = Of(panel().partTimerTaskAmountText, panel());
  ASSERT_NE(tasks, nullptr);
  EXPECT_NE(tasks->text().find(" : 3"), std::string::npos) << tasks->text();
  // The task is used up on the character, not through the app, and the open panel must follow
  // without being selected again.
  p->status->UseTaskAmount();
  EXPECT_NE(tasks->text().find(" : 2"), std::string::npos) << tasks->text();
  EXPECT_TRUE(Shown(Of(panel().partTimePage, panel())));
  EXPECT_FALSE(Shown(Of(panel().fullTimePage, panel())));
}

TEST_F(ManageEmployeeUITest, ABadRecordKeepsAUsableRowAndIsLoggedOnce) {
  team->activeEmployeeList = {Record(0), Record(1), Record(2), Record(3), Record(4)};
  // Job 7 is no valid job, and the look has a hat index far too high and a negative body index.
  // The row must still be built, selectable and able to open the panel.
  team->activeEmployeeList[4].employeeJob = static_cast<EmployeeJob>(7);
  team->activeEmployeeList[4].hatIndex = 999;  // a friend's look the catalogue lacks
  team->activeEmployeeList[4].bodyIndex = -5;
  zeve::LogCapture log;
  Open();
  app->CloseUI();
  Open();
  int lines = 0;
  // The app was opened twice with the same bad record, so a message written per opening would
  // count 2 here.
  for (const zeve::LogLine& line : log.Lines())
    if (line.text.find("Employee 4 has the job 7") != std::string::npos) ++lines;
  EXPECT_EQ(lines, 1);
  StaffInManageEmployeeButton* row = Row(4);
  ASSERT_NE(row, nullptr);
  EXPECT_TRUE(Clickable(row->DetailButton()));
  row->OpenManageEmployee();
  EXPECT_TRUE(Shown(&panel().gameObject()));
  EXPECT_TRUE(Shown(Working()));
}

TEST_F(ManageEmployeeUITest, ClosingDropsThePopupAtOnce) {
  team->freelanceEmployeeList = {Record(-1, EmployeeJob::Waiter, 0)};
  Open();
  EXPECT_TRUE(popup().isOpen);
  // No frame is stepped between closing and the checks, so the popup may not rely on a closing
  // animation here, unlike after the thanks, where a test waits 0.3 seconds.
  app->CloseUI();
  EXPECT_FALSE(popup().isOpen);
  EXPECT_FALSE(Shown(Of(popup().panel, popup())));
  EXPECT_TRUE(app->IsClose());
}

TEST_F(ManageEmployeeUITest, ThePhoneOpensTheAppOnAnEmployeeAndTheDressUpOnlyWhereThereIsOne) {
  team->activeEmployeeList = {Record(0), Record(1), Record(2), Record(3)};
  phone->OpenManageEmployeeUI(Record(3));
  w.Step(2);
  EXPECT_FALSE(app->IsClose());
  EXPECT_EQ(phone->currentUiApp.get(), app);
  EXPECT_EQ(panel().shownID, 3);
  EXPECT_FALSE(Clickable(Row(3)->DetailButton())) << "its row is selected";
  // No dress-up app yet: no button, and a stray press leaves the app as it is.
  EXPECT_FALSE(Shown(Of(Row(3)->appearanceButton, *Row(3))));
  Row(3)->ClickCustomAppearance();
  EXPECT_FALSE(app->IsClose());
  // With one, full-timers show the button and the press hands over to it.
  zeve::GameObject& holder = w.Create("DressUp");
  zeve::GameObject& page = w.Create("Page", &holder);
  page.SetActive(false);
  auto& dressUp = holder.AddComponent<zeve::test::TestApp>();
  dressUp.panel = &page;
  phone->dressUpEmployee = &dressUp;
  w.Step();
  // The rows were built while the phone had no dress-up app, so the staff tab is built again to
  // bring the button up.
  staff().OpenStaffTab();
  EXPECT_TRUE(Shown(Of(Row(3)->appearanceButton, *Row(3))));
  Row(3)->ClickCustomAppearance();
  w.Step(2);
  EXPECT_TRUE(app->IsClose());
  // Exactly one opening shows that the press went through once, and the phone's current app has
  // changed to the dress-up.
  EXPECT_EQ(dressUp.opens, 1);
  EXPECT_EQ(phone->currentUiApp.get(), &dressUp);
}

}  // namespace
}  // namespace staffapptest
