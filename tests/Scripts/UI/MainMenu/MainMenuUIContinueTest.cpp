#include <gtest/gtest.h>

#include "Scripts/UI/MainMenu/MainMenuUI.h"
#include "tests/Scripts/DailyTotalSummary/DayCycleWorld.h"

using namespace zeve;
using namespace zeve::test;

// Continuing hides the title and starts a day only when the café is really closed and its
// layout allows opening; otherwise the day waits for the player's Open button.
TEST(MainMenuUIContinueTest, StartsADayOnlyFromAReallyClosedCafeThatMayOpen) {
  struct Case {
    const char* name;
    bool alreadyOpen;
    bool openable;
    TimeType phase;
  };
  const Case cases[] = {
      {"really closed", false, true, TimeType::Preparation},
      {"layout refused", false, false, TimeType::Close},
      {"already running", true, true, TimeType::Open},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DayCycleWorld w(1.0f / 60.0f);
    GameObject& menuObject = w.world.Create("MainMenu");
    GameObject& page = w.world.Create("TitleScreen", &menuObject);
    auto& menu = menuObject.AddComponent<MainMenuUI>();
    menu.panel = &page;
    menu.OpenFirst();
    if (c.alreadyOpen) {
      w.summary->StartNewDay();
      w.summary->StartNewDay();
    }
    const float timer = w.circle->timer;
    w.SetLayoutOpenable(c.openable);
    w.inventory->customerInDayAmount = 4;
    w.Take();
    menu.Continue();
    EXPECT_FALSE(menu.isOpenMainMenu);
    EXPECT_FALSE(page.activeSelf());
    EXPECT_EQ(w.circle->timeType, c.phase);
    EXPECT_EQ(w.inventory->customerInDayAmount, 0) << "the daily summary is made";
    if (c.alreadyOpen) {
      // No day starts: only the daily summary is made, as on every continue.
      EXPECT_TRUE(w.Take().empty());
      EXPECT_EQ(w.circle->timer, timer);
    }
  }
}
