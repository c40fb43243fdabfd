// The hire tab (the card, the price against the money, where a hire goes, the cap of the price
// list, the counters) and the part-timers' farewell popup with its notification mark.
#include "tests/Scripts/UI/Phone/ManageEmployee/StaffAppWorld.h"

#include "Scripts/Tessarets/Achievement/AchievementManager.h"

namespace staffapptest {
namespace {

// Joins the test framework's fixture with StaffAppWorld, which supplies the app, the team, the
// manager, the clock and the money. Tests fill the team lists and set the caps first, then open
// the app, press its real buttons and read the rows, labels and lists back. The helpers below
// reach the hire button, the staff counter and the names in the farewell popup.
class HireAndFarewellTest : public ::testing::Test, public StaffAppWorld {
 protected:
  // Through the hire tab's button, as the player does: the page has never woken before.
  void OpenHire() {
    Open();
    Of(app->employTypeButton, *app)->onClick.Invoke();
    w.Step();
    ASSERT_TRUE(app->Employ()->IsShown());
    ASSERT_FALSE(staff().IsShown());
  }
  CustomButton* HireButton() { return Of(card().employButton, card()); }
  // Gives null when the staff tab has no limit display. The tests read the text directly, so they
  // rely on the display being there.
  zeve::Text* Counter() {
    LimitInManageEmployee* c = Of(staff().limit, staff());
    return c ? Of(c->activeEmployeeText, *c) : nullptr;
  }
  // Rows that are not in use stay in the popup's list but are switched off, so only active ones
  // count. Names come back in row order, which the tests compare exactly.
  std::vector<std::string> FarewellNames() {
    std::vector<std::string> names;
    for (auto& ref : popup().partTimerEmployeeNameList)
      if (PartTimerEmployeeName* row = Of(ref, popup()); row && row->gameObject().activeSelf())
        names.push_back(Of(row->employeeName, *row)->text());
    return names;
  }
};

TEST_F(HireAndFarewellTest, ACoinShortDisablesTheHireUntilItArrivesAndAHireJoinsSelected) {
  int hires = 0;
  // The listener is added before the hire and counts only the Hire type, so other achievement
  // updates cannot disturb the expected 1.
  achievements->updateAchievement.Add([&hires](AchievementManager::AchievementType type, auto) {
    if (type == AchievementManager::AchievementType::Hire) ++hires;
  });
  clock->isRealClose = false;
  stock().limitActiveEmployee = 10;
  team->activeEmployeeList = {Record(0), Record(1), Record(2)};
  manager->AddNewEmployEmployee();
  Money() = 99;  // the fourth costs 100
  OpenHire();
  EXPECT_FALSE(Clickable(HireButton()));
  // The app stays open while the coin arrives: 99 + 1 reaches the price of 100, and the button
  // must come alive without a reopening.
  w.inventory->AddMoney(1);
  EXPECT_TRUE(Clickable(HireButton()));
  // One "- " line per drawn attribute.
  for (auto& ref : card().attributeTextList) EXPECT_EQ(Of(ref, card())->text().rfind("- ", 0), 0u);
  EXPECT_EQ(card().attributeTextList.size(), static_cast<size_t>(candidate.attributeAmount));
  HireButton()->onClick.Invoke();
  EXPECT_EQ(Money(), 0);
  ASSERT_EQ(team->activeEmployeeList.size(), 4u);
  const int id = team->activeEmployeeList.back().employeeID;
  EXPECT_NE(InCafe(id), nullptr) << "open: the hire walks in";
  EXPECT_TRUE(staff().IsShown());
  EXPECT_FALSE(Clickable(Row(id)->DetailButton())) << "its row is selected";
  EXPECT_EQ(panel().shownID, id);
  EXPECT_EQ(candidate.employEmployee.employeeID, 4) << "the next candidate is drawn";
  EXPECT_EQ(hires, 1);
  EXPECT_EQ(Counter()->text(), "4/10");
}

TEST_F(HireAndFarewellTest, AFullTeamSendsTheHireToRestAndTheCounterStaysInTheNormalColour) {
  clock->isRealClose = false;
  // The cap equals the four already active, so there is no room and the hire has to go to the
  // resting list.
  stock().limitActiveEmployee = 4;
  team->activeEmployeeList = {Record(0), Record(1), Record(2), Record(3)};
  Money() = 1000;
  OpenHire();
  HireButton()->onClick.Invoke();
  EXPECT_EQ(team->activeEmployeeList.size(), 4u);
  ASSERT_EQ(team->inventoryEmployeeList.size(), 1u);
  EXPECT_EQ(manager->activeEmployeesList.size(), 0u) << "a resting hire does not walk in";
  LimitInManageEmployee* limit = Of(staff().limit, staff());
  // The counter adds resting staff to active staff, 4 + 1 over a cap of 4. Being above the cap
  // does not turn it red; only equality does, as the 4/4 case below shows.
  EXPECT_EQ(Counter()->text(), "5/4");
  EXPECT_EQ(Counter()->color, limit->availableLimitColor);
  // Red exactly at the cap.
  team->inventoryEmployeeList.clear();
  // Clearing the list directly tells the display nothing, so the text is refreshed by hand.
  limit->SetLimitText();
  EXPECT_EQ(Counter()->text(), "4/4");
  EXPECT_EQ(Counter()->color, limit->redLimitText);
}

TEST_F(HireAndFarewellTest, AtThePriceListsLengthTheTabIsOffAndNoCandidateIsDrawn) {
  // Five prices allow a team of five. Four are already active, so the single hire below reaches
  // the end of the list, and 1000 coins make sure money is not what stops it.
  pay()->employmentPriceList = {0, 0, 0, 100, 200};
  stock().limitActiveEmployee = 10;
  team->activeEmployeeList = {Record(0), Record(1), Record(2), Record(3)};
  Money() = 1000;
  manager->AddNewEmployEmployee();
  OpenHire();
  // A marker name written after the page is open. Drawing another candidate would overwrite it, so
  // finding it unchanged after the hire shows that none was drawn.
  candidate.employEmployee.employeeName = "Last";
  HireButton()->onClick.Invoke();
  EXPECT_EQ(team->GetEmployeeAmountNoFreeLance(), 5);
  EXPECT_EQ(candidate.employEmployee.employeeName, "Last") << "no candidate after the last hire";
  CustomButton* tab = Of(app->employTypeButton, *app);
  EXPECT_FALSE(Clickable(tab));
  EXPECT_EQ(Of(app->employTypeButtonImage, *app)->sprite(), app->nopeTypeButtonSprite);
  // A later full build of the staff tab keeps it off.
  staff().OpenStaffTab();
  EXPECT_FALSE(Clickable(tab));
}

TEST_F(HireAndFarewellTest, TheFarewellListsLeaversThatHaveWalkedOutAndTheThankYouTakesThemAll) {
  clock->isRealClose = false;
  // The third argument of Record is the number of tasks left, and 0 makes both of them leavers.
  team->freelanceEmployeeList = {Record(-1, EmployeeJob::Waiter, 0), Record(-2, EmployeeJob::Cook, 0)};
  team->freelanceEmployeeList[0].employeeName = "Ana";
  team->freelanceEmployeeList[1].employeeName = "Bo";
  // Bo is still walking out.
  CharacterWorkBehavior* bo = manager->ApplyEmployeeToRestaurant(team->freelanceEmployeeList[1]);
  ASSERT_NE(bo, nullptr);
  Open();
  EXPECT_TRUE(popup().isOpen);
  EXPECT_EQ(FarewellNames(), (std::vector<std::string>{"Ana"}));
  // Bo reaches the pool while the popup is open, and his name must appear without reopening the
  // app.
  bo->ReturnToPool(true);
  EXPECT_EQ(FarewellNames(), (std::vector<std::string>{"Ana", "Bo"}));
  Of(popup().thankYouButton, popup())->onClick.Invoke();
  EXPECT_TRUE(team->freelanceEmployeeList.empty());
  EXPECT_FALSE(app->isNotification);
  // The leavers and the mark are gone at once, but the popup is only expected to be closed after
  // this short wait.
  w.StepSeconds(0.3f);
  EXPECT_FALSE(popup().isOpen);
  app->CloseUI();
  Open();
  EXPECT_FALSE(popup().isOpen) << "nobody left to thank";
}

TEST_F(HireAndFarewellTest, APartTimerLeavingMarksTheClosedAppAndTheMarkWaitsForTheThanks) {
  clock->isRealClose = false;
  // The record goes in with id 0, and the manager gives part-timers negative ids of its own, so
  // the first one is addressed as -1 from here on.
  manager->AddFreelanceToList(Record(0, EmployeeJob::Waiter, 0));
  EXPECT_FALSE(app->isNotification);
  PartTimerLeaves(-1);
  EXPECT_TRUE(app->isNotification);
  Open();
  EXPECT_TRUE(popup().isOpen);
  popup().ClickThankYou();
  EXPECT_FALSE(app->isNotification);
}

TEST_F(HireAndFarewellTest, MoreLeaversThanRowsShowAsManyAndAreAllThanked) {
  // Seven leavers outnumber the rows. The popup fills the rows it has and keeps all seven in
  // exitPartTimerList, and the thanks must clear the whole list, including those without a row.
  for (int i = 1; i <= 7; ++i) team->freelanceEmployeeList.push_back(Record(-i, EmployeeJob::Waiter, 0));
  Open();
  EXPECT_EQ(FarewellNames().size(), popup().partTimerEmployeeNameList.size());
  EXPECT_EQ(popup().exitPartTimerList.size(), 7u);
  popup().ClickThankYou();
  EXPECT_TRUE(team->freelanceEmployeeList.empty());
}

TEST_F(HireAndFarewellTest, ALeavingPartTimersSelectionClosesThePanelWhileAFullTimersSurvives) {
  clock->isRealClose = false;
  team->activeEmployeeList = {Record(0), Record(1), Record(2)};
  manager->AddFreelanceToList(Record(0, EmployeeJob::Waiter, 1));
  manager->AddFreelanceToList(Record(0, EmployeeJob::Cook, 1));
  Open();
  // A full-timer selected: the panel and the look stay when a part-timer leaves.
  Row(1)->OpenManageEmployee();
  // Index 1 is the second part-timer added, whose id is -2. The tasks are set to 0 before the
  // leaving, which is what makes it a leaver.
  team->freelanceEmployeeList[1].taskAmount = 0;
  PartTimerLeaves(-2);
  EXPECT_TRUE(panel().IsShown());
  EXPECT_FALSE(Clickable(Row(1)->DetailButton()));
  // The row of -2 is gone although its record stays in the freelance list until it is thanked,
  // which is why two farewell names are expected at the end.
  EXPECT_EQ(RowIds(), (std::vector<int>{0, 1, 2, -1}));
  // The leaving part-timer selected: the panel closes.
  Row(-1)->OpenManageEmployee();
  team->freelanceEmployeeList[0].taskAmount = 0;
  PartTimerLeaves(-1);
  EXPECT_FALSE(panel().IsShown());
  EXPECT_EQ(FarewellNames().size(), 2u);
  EXPECT_FALSE(Shown(Of(staff().partTimerLimit, staff()))) << "no part-timer has tasks left";
}

}  // namespace
}  // namespace staffapptest
