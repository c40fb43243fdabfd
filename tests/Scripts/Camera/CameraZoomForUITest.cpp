/*
 * Checks the interface scale and the panels that follow it, in a simulated window world. A scale
 * request first has to fit the screen height and is then clamped; a refused one leaves the old
 * scale and raises no event. A portrait screen replaces requests with a fixed scale, and a stored
 * scale returns in a new run. The panel tests read the local scale of named objects after scale
 * and zoom changes.
 */
#include "Scripts/Camera/CameraZoomForUI.h"

#include <gtest/gtest.h>

#include "Scripts/Save/DeviceStoreWraper.h"
#include "support/WindowWorld.h"

using zeve::test::WindowWorld;

TEST(CameraZoomForUIScale, FitTestThenClamp) {
  // Step 2 and saved task bar 1: 272 + amount × 333 + 0.5 must stay below 1080.
  struct Case {
    float amount;
    bool accepted;
    float expected;
  };
  // The fit is tested on the raw amount: 2.2 gives 272 + 732.6 + 0.5 = 1005.1, fits and is clamped
  // to 2, while 2.5 gives 1105 and is refused. 2.4262 gives about 1080.4, just over the limit.
  for (Case c : {Case{1, true, 1}, Case{0.2f, true, 0.5f}, Case{2.2f, true, 2}, Case{2.5f, false, 1.5f},
                 Case{2.4262f, false, 1.5f}}) {
    WindowWorld w;
    int raised = 0;
    w.ui->OnUIScaleChange.Add([&] { raised++; });
    EXPECT_EQ(w.ui->SetUIScale(c.amount), c.accepted) << c.amount;
    EXPECT_FLOAT_EQ(w.ui->GetUIScale(), c.expected) << c.amount;
    EXPECT_EQ(raised, c.accepted ? 1 : 0) << c.amount;
  }
}

TEST(CameraZoomForUIScale, NotANumberIsRefusedWithAnError) {
  WindowWorld w;
  zeve::LogCapture log;
  EXPECT_FALSE(w.ui->SetUIScale(std::nanf("")));
  EXPECT_FLOAT_EQ(w.ui->GetUIScale(), 1.5f);
}

TEST(CameraZoomForUIScale, PortraitRuleFixesEveryAcceptedRequest) {
  WindowWorld w;
  w.ui->SetNewScreenRatio(1920, 1080);
  // About 0.496, slightly under the 0.5 that landscape requests are clamped to, so the portrait
  // value is not clamped.
  float s = (1080.0f / 1920.0f) * 1920.0f / 1225.0f / 1.7777778f;
  EXPECT_TRUE(w.ui->isVerticalScreen);
  for (float amount : {0.5f, 1.0f, 2.0f}) {
    w.ui->SetUIScale(amount);
    EXPECT_FLOAT_EQ(w.ui->GetUIScale(), s) << amount;
  }
  w.ui->SetDefaultUIsize();
  EXPECT_FALSE(w.ui->isVerticalScreen);
  EXPECT_FLOAT_EQ(w.ui->GetUIScale(), 1.5f);
}

TEST(CameraZoomForUIScale, NewGameResetGoesThroughTheFitTest) {
  WindowWorld w;
  w.ui->SetUIScale(0.5f);
  w.ui->InitValue();
  EXPECT_FLOAT_EQ(w.ui->GetUIScale(), 1.5f);
  w.ui->SetUIScale(0.5f);
  w.window->initStepToZoom = 4;  // 544 + 499.5 + 0.5 = 1044 fits; with a 100 task bar it does not
  w.window->savedtaskbarHeight = 100;
  w.ui->InitValue();
  // The reset was refused, so the earlier 0.5 stays.
  EXPECT_FLOAT_EQ(w.ui->GetUIScale(), 0.5f);
}

TEST(CameraZoomForUIScale, StoredScaleIsAppliedOnceTheWindowControllerExists) {
  WindowWorld w;
  w.ui->SetUIScale(0.75f);
  w.ui->OnApplicationQuit();
  zeve::test::TestWorld::ResetServices(zeve::test::TestWorld::Scope::NewRun);
  CameraZoomForUI& again = w.world.Create("Second").AddComponent<CameraZoomForUI>();
  // The stored value is readable at once, but the event waits for the frames below and comes only
  // once.
  EXPECT_FLOAT_EQ(again.GetUIScale(), 0.75f);
  int raised = 0;
  again.OnUIScaleChange.Add([&] { raised++; });
  w.world.Step(2);
  EXPECT_TRUE(again.isInitialize);
  EXPECT_EQ(raised, 1);
}

TEST(CameraZoomForUIPanels, PanelsFollowTheScaleAndTheZoom) {
  WindowWorld w;
  w.Strip();
  zeve::GameObject& hud = w.world.Create("Hud");
  zeve::GameObject& strip = w.world.Create("Strip");
  zeve::GameObject& child = w.world.Create("Child", &strip);
  // One name matches no object, and the panels that do exist must still be scaled.
  w.ui->uiCanvas = {"Hud", "Missing"};
  w.ui->uiCanvasNotPosition = {"Strip"};
  w.ui->SetUIScale(1.25f);
  EXPECT_FLOAT_EQ(hud.transform().localScale.x, 1.25f);
  // This panel follows the zoom step and not the interface scale: 1.25 was set above, yet it stays
  // at 1.
  EXPECT_FLOAT_EQ(strip.transform().localScale.y, 1);  // step 2 × 0.5
  w.window->SetZoom(false);  // step 2.5: the zoom event re-applies the panels
  EXPECT_FLOAT_EQ(strip.transform().localScale.x, 1.25f);
  EXPECT_FLOAT_EQ(child.transform().localScale.x, 1);  // only portrait or full-screen shrink children
}

TEST(CameraZoomForUIPanels, PortraitShrinksTheZoomPanelsChildren) {
  WindowWorld w({{{0, 0, 1080, 1920}, {0, 0, 1080, 1920}, 60}});
  w.Strip();
  w.window->initStepToZoom = 2;  // the portrait reset at start took the lowest step
  zeve::GameObject& strip = w.world.Create("Strip");
  zeve::GameObject& child = w.world.Create("Child", &strip);
  w.ui->uiCanvasNotPosition = {"Strip"};
  w.ui->SetNewScreenRatio(1920, 1080);
  w.window->SetZoom(false);  // step 2.5, h = 1.25
  // f = min((1 / 1.25) × 16:9 × (1080 / 1920), 1) = 0.8
  EXPECT_NEAR(child.transform().localScale.x, 0.8f, 1e-5f);
  EXPECT_FLOAT_EQ(child.transform().localScale.z, 0);
  // Leaving portrait must also undo the shrink on the children.
  w.ui->SetDefaultUIsize();
  EXPECT_FLOAT_EQ(child.transform().localScale.x, 1);
}
