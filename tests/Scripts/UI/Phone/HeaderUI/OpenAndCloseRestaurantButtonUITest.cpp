// The HUD's open/close button over the day cycle: a refused opening, and a close that keeps
// both buttons dead until the transition has covered the screen.
#include <gtest/gtest.h>

#include <algorithm>

#include "Scripts/UI/CustomUI/CustomButton.h"
#include "Scripts/UI/Phone/HeaderUI/OpenAndCloseRestaurantButtonUI.h"
#include "tests/Scripts/DailyTotalSummary/DayCycleWorld.h"

using namespace zeve;
using namespace zeve::test;

namespace {
// The button pair wired under an inactive root, which is activated once both references are set.
// The pointers belong to the world's objects and are valid only as long as it lives.
struct Buttons {
  explicit Buttons(DayCycleWorld& w) {
    GameObject& root = w.world.Create("OpenClose");
    root.SetActive(false);
    open = &w.world.Create("Open", &root).AddComponent<CustomButton>();
    close = &w.world.Create("Close", &root).AddComponent<CustomButton>();
    ui = &root.AddComponent<OpenAndCloseRestaurantButtonUI>();
    ui->openCustomButton = open;
    ui->closeCustomButton = close;
    root.SetActive(true);
  }
  // Both buttons are checked, so having the two shown together, or neither, counts as a failure.
  bool OpenShown() const { return open->gameObject().activeSelf() && !close->gameObject().activeSelf(); }
  bool CloseShown() const { return close->gameObject().activeSelf() && !open->gameObject().activeSelf(); }
  OpenAndCloseRestaurantButtonUI* ui;
  CustomButton* open;
  CustomButton* close;
};
// Matches a whole transcript line, not a part of one.
bool Has(const Transcript& t, const std::string& line) { return std::find(t.begin(), t.end(), line) != t.end(); }
}  // namespace

TEST(OpenAndCloseRestaurantButtonUITest, OpeningIsRefusedWhileTheLayoutCheckFails) {
  DayCycleWorld w(1.0f / 60.0f);
  Buttons b(w);
  ASSERT_TRUE(b.OpenShown());
  w.SetLayoutOpenable(false);  // the diner lacks a table it needs
  // Discards what was recorded so far, so the check below sees only what the click brings about.
  w.Take();
  b.ui->ClickOpen();
  // Several frames pass, so an opening that started late would show up too.
  w.Step(5);
  EXPECT_TRUE(b.OpenShown());
  EXPECT_EQ(w.circle->timeType, TimeType::Close) << "the day does not start";
  EXPECT_FALSE(Has(w.Take(), "TimeCircleManager.nextDayTimeAction"));

  // The same button must work once the layout passes: a refusal leaves nothing locked behind it.
  w.SetLayoutOpenable(true);
  b.ui->ClickOpen();
  w.Step();
  EXPECT_TRUE(b.CloseShown());
  EXPECT_TRUE(Has(w.Take(), "TimeCircleManager.nextDayTimeAction"));
}

TEST(OpenAndCloseRestaurantButtonUITest, CloseKeepsBothButtonsDeadUntilTheScreenIsCovered) {
  DayCycleWorld w(1.0f / 60.0f);
  Buttons b(w);
  b.ui->ClickOpen();
  w.Step();
  ASSERT_TRUE(b.CloseShown());
  b.ui->ClickClose();
  // Checked before any step, so the lock has to come from the click itself and not from a later
  // frame.
  EXPECT_FALSE(b.open->interactable());
  EXPECT_FALSE(b.close->interactable());
  w.Step(10);
  ASSERT_TRUE(w.transition->IsCovering());
  EXPECT_FALSE(b.open->interactable()) << "still dead while the screen is being covered";
  // At 60 steps a second, 600 steps allow ten seconds for the covering to finish.
  ASSERT_TRUE(w.StepUntil([&] { return !w.transition->IsCovering(); }, 600));
  EXPECT_TRUE(b.open->interactable());
  EXPECT_TRUE(b.close->interactable());
  EXPECT_TRUE(b.OpenShown());
  EXPECT_TRUE(w.circle->isRealClose);
}
