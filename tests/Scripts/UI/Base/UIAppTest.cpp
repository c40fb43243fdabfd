// An app's opening with its asset load and fade, its closing during a load, and its follow-up.
#include <gtest/gtest.h>

#include "Engine/Core/Log.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/UIFixture.h"
#include "Scripts/UI/Base/AppHost.h"
#include "Scripts/UI/Phone/TestApps.h"

namespace zeve::test {
namespace {

class UIAppTest : public UIFixture {
 protected:
  // The panel starts hidden, so its being active later is the work of OpenUI. The group and
  // panelObject members refer to the app made last.
  TestApp& MakeApp() {
    GameObject& holder = Node("App");
    GameObject& panel = Box("Panel", &holder);
    panel.SetActive(false);
    group = &panel.AddComponent<CanvasGroup>();
    TestApp& app = holder.AddComponent<TestApp>();
    app.panel = &panel;
    app.canvasGroup = group;
    panelObject = &panel;
    return app;
  }
  CanvasGroup* group = nullptr;
  GameObject* panelObject = nullptr;
};

// A load that ends after the app was closed must not show it. Closing and that late end give two
// unloads; if the app has been opened again by then, the count stays at one and the app opens
// once.
TEST_F(UIAppTest, OpeningFollowsTheLoad) {
  enum Step { Open, Close, FinishLoad };
  struct Case {
    const char* name;
    bool defer;
    std::vector<Step> steps;
    bool shown;
    int openEvents, unloads;
  } cases[] = {
      {"no assets: open in the same call", false, {Open}, true, 1, 0},
      {"open, load ends", true, {Open, FinishLoad}, true, 1, 0},
      {"closed during the load: never shown", true, {Open, Close, FinishLoad}, false, 0, 2},
      {"opened twice during one load: once", true, {Open, Open, FinishLoad, FinishLoad}, true, 1, 0},
      {"opened again after a close during the load", true, {Open, Close, Open, FinishLoad, FinishLoad}, true, 1, 1},
  };
  for (const Case& c : cases) {
    TestApp& app = MakeApp();
    app.deferLoad = c.defer;
    // Callbacks not yet run, oldest first, so that FinishLoad ends the loads in the order they
    // began.
    std::vector<std::function<void(bool)>> loads;
    for (Step s : c.steps) {
      if (s == Open) {
        app.OpenUI();
        if (app.pendingLoad) loads.push_back(std::move(app.pendingLoad));
        // A moved-from std::function may still test as set, so it is cleared for the check after
        // the next open.
        app.pendingLoad = nullptr;
      } else if (s == Close) {
        // FinishLoad does nothing when no callback waits, so a case may list more of them than the
        // app started loads.
        app.CloseUI();
      } else if (!loads.empty()) {
        auto done = std::move(loads.front());
        loads.erase(loads.begin());
        done(true);
      }
    }
    EXPECT_EQ(panelObject->activeSelf(), c.shown) << c.name;
    EXPECT_EQ(app.openEvents, c.openEvents) << c.name;
    EXPECT_EQ(app.unloads, c.unloads) << c.name;
    app.gameObject().SetActive(false);
  }
}

TEST_F(UIAppTest, TheAppFadesInOverAQuarterSecondEachTimeItOpens) {
  TestApp& app = MakeApp();
  app.OpenUI();
  EXPECT_FLOAT_EQ(group->alpha, 0);
  // Half of the quarter second. The bounds are wide so that the test does not depend on the shape
  // of the fade; the next step brings the total to 0.275 s, past the end.
  world.StepSeconds(0.125f);
  EXPECT_GT(group->alpha, 0.2f);
  EXPECT_LT(group->alpha, 0.95f);
  world.StepSeconds(0.15f);
  EXPECT_FLOAT_EQ(group->alpha, 1);
  app.OpenUI();  // already open: the whole opening again
  EXPECT_FLOAT_EQ(group->alpha, 0);
  EXPECT_EQ(app.openEvents, 2);
}

// Any host, not only the phone, sets how long apps fade in; without one it is a quarter second.
TEST_F(UIAppTest, TheAppFadesInOverItsHostsFadeTime) {
  struct SlowHost : UI::AppHost {
    float AppFadeTime() const override { return 1.0f; }
  } host;
  UI::AppHost::current = &host;
  TestApp& app = MakeApp();
  app.OpenUI();
  world.StepSeconds(0.5f);
  EXPECT_GT(group->alpha, 0.2f);
  EXPECT_LT(group->alpha, 0.95f) << "half way through the host's second";
  world.StepSeconds(0.6f);
  EXPECT_FLOAT_EQ(group->alpha, 1);

  // The pointer is static and the host a local, so leaving it set would dangle in later tests.
  UI::AppHost::current = nullptr;
  EXPECT_FLOAT_EQ(UI::UIApp::FadeTime(), UI::AppHost::kDefaultFadeTime);
}

TEST_F(UIAppTest, AFailedLoadIsReportedAndTheAppStillOpens) {
  TestApp& app = MakeApp();
  // The app does not stay closed for missing assets: the failure is logged and the panel opens all
  // the same.
  app.loadSucceeds = false;
  LogCapture log;
  app.OpenUI();
  EXPECT_TRUE(log.Contains("did not all load")) << "a failed load is not passed over in silence";
  EXPECT_TRUE(log.Contains("App OpenApp isClosing : False"));
  EXPECT_TRUE(panelObject->activeSelf());
}

TEST_F(UIAppTest, OnlyTheLastFollowUpRuns) {
  TestApp& app = MakeApp();
  std::string ran;
  app.AddActionToCloseAfterNavixScan([&] { ran += "first "; });
  app.AddActionToCloseAfterNavixScan([&] { ran += "second "; });
  app.RunActionToCloseAfterNavixScan();
  // A second run adds nothing because the first used up the stored action; had both actions been
  // kept, "first " would appear as well.
  app.RunActionToCloseAfterNavixScan();
  EXPECT_EQ(ran, "second ") << "the follow-up runs once, the last one given";
}

TEST_F(UIAppTest, IsCloseAsksTheWholeHierarchy) {
  TestApp& app = MakeApp();
  app.OpenUI();
  EXPECT_FALSE(app.IsClose());
  app.gameObject().SetActive(false);  // the page above the app's panel
  EXPECT_TRUE(app.IsClose()) << "its own panel is active, but a parent is hidden";
}

}  // namespace
}  // namespace zeve::test
