/*
 * Exercises the window controller on a simulated desktop: zoom, task bar offset, reset, display
 * switching, preferences and start-up. WindowWorld supplies the camera, phone, interface and,
 * unless a test passes its own list, two monitors of 1920 × 1080 and 2560 × 1440. What is asked of
 * the window system is read back from Window::requests(); the rest is read from the controller,
 * camera and phone. The borderless flag and stored preferences must be set before the controller
 * that reads them at start is created.
 */
#include "Scripts/Devices/WindowController.h"

#include <gtest/gtest.h>

#include "Engine/Input/InputTestFeeder.h"
#include "Scripts/Controller/PlayerInputManager.h"
#include "Scripts/Save/DeviceStoreWraper.h"
#include "support/WindowWorld.h"

using zeve::Window;
using zeve::test::WindowWorld;

TEST(WindowControllerZoom, StepsStopAtTheEndsAndSizeTheCamera) {
  struct Case {
    float from;
    bool out;
    float expected;
  };
  // One step is 0.5 and the range is 1 to 5, so 4.5 reaches 5 and stays there, and 1.5 falls to 1
  // and stays there.
  for (Case c : {Case{4.5f, false, 5}, Case{5, false, 5}, Case{1.5f, true, 1}, Case{1, true, 1}, Case{2, false, 2.5f}}) {
    WindowWorld w;
    w.Strip();
    ASSERT_TRUE(w.ui->SetUIScale(0.5f));  // step 5 fits only with a small interface
    w.window->initStepToZoom = c.from;
    w.window->SetZoom(c.out);
    EXPECT_FLOAT_EQ(w.window->initStepToZoom, c.expected) << c.from;
    EXPECT_FLOAT_EQ(w.window->savedInitStepToZoom, c.expected) << c.from;
    // The camera's size is 8.64 divided by the step: 1.728 at step 5 and 8.64 at step 1, so a
    // larger step shows less of the scene.
    EXPECT_NEAR(w.cam->orthographicSize, 10.8f * 0.8f / c.expected, 1e-5f) << c.from;
  }
}

TEST(WindowControllerZoom, AStepThatBreaksTheFitRuleIsRefusedAndTheCameraReapplied) {
  WindowWorld w;
  w.Strip();
  ASSERT_TRUE(w.ui->SetUIScale(2));
  // The offset counts at half its value, so 200 takes 100 of the monitor's 1080 pixels.
  w.window->savedtaskbarHeight = 200;  // 2 × 136 + 2 × 333 + 100 = 1038 fits; 2.5 gives 1106
  int zooms = 0;
  w.window->OnZoom.Add([&] { zooms++; });
  w.window->SetZoom(false);
  EXPECT_FLOAT_EQ(w.window->initStepToZoom, 2);
  EXPECT_NEAR(w.cam->orthographicSize, 10.8f * 0.8f / 2, 1e-5f);
  // Raised even though the step was refused, because the camera is applied again with the old
  // step.
  EXPECT_EQ(zooms, 1);
}

TEST(WindowControllerZoom, FullScreenUsesTheReferenceFactor) {
  zeve::Window::SetBorderless(true);  // a window over the whole monitor opens in the strip
  WindowWorld w;
  ASSERT_TRUE(w.phone->isFullscreenMode);
  w.window->fullscreenReferenceUIHeight = 540;
  w.window->Zoom();
  // r = min((1920 / 1080) / 2.1111112, 1) = 0.8421; factor = 8 − r × 0.5 × 8
  float r = (1920.0f / 1080.0f) / 2.1111112f;
  EXPECT_NEAR(w.window->fullscreenReferenceUIHeightFactor, 8 - r * 4, 1e-4f);
  // With r × 4 = 3.368 the factor is about 4.632 and the size about 1.866. In full screen this
  // factor takes the place of the zoom step.
  EXPECT_NEAR(w.cam->orthographicSize, 10.8f * 0.8f / (8 - r * 4), 1e-4f);
}

TEST(WindowControllerTaskbar, KeysAndTextAreClampedTheFloatFormIsNot) {
  // Step 2 and scale 1.5: the offset may reach (1080 − (272 + 499.5)) × 2 − 1 = 616.
  struct Case {
    const char* name;
    // The argument's type picks the overload: 5000 is an int and is clamped to 616, while 5000.0f
    // goes to the float form and is stored as given. Dropping the f would test the wrong one.
    void (*apply)(WindowController&);
    float expected;
  };
  const Case cases[] = {
      {"text above", [](WindowController& c) { c.SetCameraTaskBar(5000); }, 616},
      {"text below", [](WindowController& c) { c.SetCameraTaskBar(-5); }, 0},
      {"key up at the top", [](WindowController& c) { c.SetCameraTaskBar(616); c.SetCameraUpperTaskBar(1); }, 616},
      {"key down at zero", [](WindowController& c) { c.SetCameraTaskBar(0); c.SetCameraUpperTaskBar(-1); }, 0},
      {"key up", [](WindowController& c) { c.SetCameraTaskBar(40); c.SetCameraUpperTaskBar(1); }, 41},
      {"float", [](WindowController& c) { c.SetCameraTaskBar(5000.0f); }, 5000},
  };
  for (const Case& c : cases) {
    WindowWorld w;
    w.Strip();
    int raised = 0;
    w.window->updateTaskbar.Add([&] { raised++; });
    c.apply(*w.window);
    EXPECT_FLOAT_EQ(w.window->taskbarHeight, c.expected) << c.name;
    EXPECT_FLOAT_EQ(w.window->savedtaskbarHeight, c.expected) << c.name;
    // Not an exact count, since some cases call the controller twice; listeners must hear of a
    // clamped value too.
    EXPECT_GT(raised, 0) << c.name;
  }
}

TEST(WindowControllerTaskbar, TheOffsetLiftsTheCameraAndFullScreenKeepsTheSavedOne) {
  WindowWorld w;
  w.Strip();
  w.window->SetCameraTaskBar(100);
  // The offset of 100 takes 0.5 off the camera's y: 4.32 - 0.17 - 0.5 = 3.65.
  EXPECT_NEAR(w.CamY(), 10.8f * 0.8f / 2 - 0.17f - 100.0f / 200.0f, 1e-5f);
  w.window->isFullscreen = true;
  // The same float form writes both fields when docked, but in full screen only the live one, so
  // the docked offset of 100 is kept for the way back.
  w.window->SetCameraTaskBar(300.0f);
  EXPECT_FLOAT_EQ(w.window->taskbarHeight, 300);
  EXPECT_FLOAT_EQ(w.window->savedtaskbarHeight, 100);
}

TEST(WindowControllerReset, FullScreenOnlyLeavesIt) {
  zeve::Window::SetBorderless(true);
  WindowWorld w;
  ASSERT_TRUE(w.phone->isFullscreenMode);
  // Neither value is a default, so both would change if a reset in full screen also applied the
  // defaults.
  w.window->initStepToZoom = 3;
  w.window->savedtaskbarHeight = 30;
  int left = 0;
  w.phone->onFullscreenDisable.Add([&] { left++; });
  w.window->ResetToDefault();
  EXPECT_FALSE(w.phone->isFullscreenMode);
  EXPECT_FALSE(w.window->isFullscreen);
  EXPECT_EQ(left, 1);  // the phone's layout switch ran, not just its flag
  EXPECT_EQ(w.cam->backgroundColor, (zeve::Color{0, 0, 0, 1}));
  EXPECT_FLOAT_EQ(w.window->taskbarHeight, 30);  // the docked window's own lift again
  EXPECT_FLOAT_EQ(w.window->initStepToZoom, 3);
}

TEST(WindowControllerReset, WideMonitorTakesTheDefaultsAndItsTaskBar) {
  WindowWorld w;
  w.Strip();
  w.window->initStepToZoom = 4;
  w.ui->SetUIScale(0.5f);
  w.window->ResetToDefault();
  EXPECT_FLOAT_EQ(w.window->initStepToZoom, 2);
  EXPECT_FLOAT_EQ(w.ui->GetUIScale(), 1.5f);
  EXPECT_FALSE(w.ui->isVerticalScreen);
  // 40 pixels of task bar × (1920 / 1080) × 2 / 2.1666667 = 65.6, rounded to 66.
  EXPECT_FLOAT_EQ(w.window->taskbarHeight, 66);
}

TEST(WindowControllerReset, PortraitMonitorTakesThePortraitScale) {
  // The work area equals the monitor area, so there is no task bar and the offset expected below
  // is 0.
  WindowWorld w({{{0, 0, 1080, 1920}, {0, 0, 1080, 1920}, 60}});
  w.Strip();
  w.window->ResetToDefault();
  EXPECT_FLOAT_EQ(w.window->initStepToZoom, 1);
  EXPECT_TRUE(w.ui->isVerticalScreen);
  // Comes to 1080 / 1225 / 1.7777778, about 0.496.
  EXPECT_NEAR(w.ui->GetUIScale(), (1080.0f / 1920.0f) * 1920.0f / 1225.0f / 1.7777778f, 1e-5f);
  EXPECT_FLOAT_EQ(w.window->taskbarHeight, 0);
}

TEST(WindowControllerTaskbar, ScreenFactorTable) {
  struct Case {
    float w, h, expected;
  };
  // The monitor's short side picks a multiplier of 1 for 2160, 1.5 for 1440 and 2 for 1080, so
  // 1920 × 1080 gives about 1.641, twice the 0.821 of 3840 × 2160. The 720 sizes give 0, and so
  // does a height of zero, which must not end in a division by it.
  for (Case c : {Case{3840, 2160, (3840.0f / 2160) / 2.1666667f}, Case{2560, 1440, (2560.0f / 1440) * 1.5f / 2.1666667f},
                 Case{1920, 1080, (1920.0f / 1080) * 2 / 2.1666667f}, Case{1280, 720, 0}, Case{2160, 3840, 0.5555556f},
                 Case{1440, 2560, 0.8333334f}, Case{1080, 1920, 1.1111112f}, Case{720, 1280, 0}, Case{100, 0, 0}})
    EXPECT_NEAR(WindowController::GetTaskbarScreenFactor(c.w, c.h), c.expected, 1e-5f) << c.w << "x" << c.h;
}

TEST(WindowControllerScreen, InCameraScreenUpToTheHalfWidthWhichGrowsWhenZoomingOut) {
  WindowWorld w;
  w.Strip();
  w.window->SetAllCamera();
  // (1920 / 1080) × 2386.8 ÷ 2.1111112 ÷ 100 ÷ 2 = 10.05 around the camera's x.
  float x = w.CamX();
  EXPECT_TRUE(w.window->IsInCameraScreen({x + 10.0f, 0, 0}));
  EXPECT_TRUE(w.window->IsInCameraScreen({x - 10.0f, 5, 0}));
  EXPECT_FALSE(w.window->IsInCameraScreen({x + 10.1f, 0, 0}));
  EXPECT_FALSE(w.window->IsInCameraScreen({x + 15.0f, 0, 0}));
  w.window->SetZoom(true);
  w.window->SetZoom(true);
  ASSERT_FLOAT_EQ(w.window->initStepToZoom, 1);
  // The point that was outside at step 2 is inside at step 1, so the width has to follow the zoom
  // after SetAllCamera has run.
  EXPECT_TRUE(w.window->IsInCameraScreen({x + 15.0f, 0, 0}));
}

TEST(WindowControllerDisplay, SwitchMovesTheWindowRebuildsRatesAndIgnoresASecondCall) {
  WindowWorld w;
  w.Strip();
  int changed = 0;
  w.window->OnChangeMonitor.Add([&] { changed++; });
  w.window->alwaysOnTop = true;
  w.window->ChangeDisplay();
  EXPECT_EQ(w.window->currentMonitor, 1);
  EXPECT_EQ(Window::requests().lastMove, (zeve::DisplayRect{1920, 0, 2560, 1440}));
  EXPECT_TRUE(Window::requests().alwaysOnTop);
  // The list is 30 and 60 plus the monitor's own rate. It is rebuilt on each switch, so 144 is
  // gone again on the first monitor.
  EXPECT_EQ(w.window->currentResolutionsRefreshRate, (std::vector<int>{30, 60, 144}));
  EXPECT_EQ(changed, 1);
  // Ignored until frames have run: neither the monitor nor the count of changes moves, which is
  // why the count below is 2 and not 3.
  w.window->ChangeDisplay();  // still switching
  EXPECT_EQ(w.window->currentMonitor, 1);
  w.world.Step(2);
  w.window->ChangeDisplay();
  EXPECT_EQ(w.window->currentMonitor, 0);
  EXPECT_EQ(w.window->currentResolutionsRefreshRate, (std::vector<int>{30, 60}));
  EXPECT_EQ(changed, 2);
}

TEST(WindowControllerDisplay, OneDisplayStaysOnItAndStillMoves) {
  WindowWorld w({{{0, 0, 1280, 720}, {0, 0, 1280, 690}, 75}});
  // A rate that is not in the list, so the switch has to fall back to 60 and pass that on to the
  // window.
  w.window->currentFPS = 0;
  w.window->ChangeDisplay();
  EXPECT_EQ(w.window->currentMonitor, 0);
  EXPECT_EQ(Window::requests().moves, 1);
  EXPECT_EQ(w.window->currentResolutionsRefreshRate, (std::vector<int>{30, 60, 75}));
  EXPECT_EQ(w.window->currentFPS, 60);
  EXPECT_EQ(Window::requests().targetFrameRate, 60);
}

TEST(WindowControllerDisplay, FrameRateAndVsyncReachTheWindow) {
  WindowWorld w;
  w.window->ChangeFPSWithIndex(0);
  EXPECT_EQ(Window::requests().targetFrameRate, 30);
  {
    zeve::LogCapture log;
    // Past the end of the rate list, so the 30 chosen before must stay.
    w.window->ChangeFPSWithIndex(7);
    EXPECT_EQ(w.window->currentFPS, 30);
  }
  w.window->SetVsync(true);
  EXPECT_TRUE(Window::requests().vsync);
  w.window->SetAlwaysOnTop(true);
  EXPECT_TRUE(Window::requests().alwaysOnTop);
  EXPECT_TRUE(w.window->alwaysOnTop);
}

TEST(WindowControllerPrefs, StoredPreferencesSurviveARestart) {
  WindowWorld w;
  w.Strip();
  w.window->SetZoom(false);
  w.window->alwaysOnTop = true;
  w.window->SetIsShowStaffName(false);
  w.phone->isLeftUI = true;  // the phone's side is what gets stored
  w.window->OnApplicationQuit();
  zeve::test::TestWorld::ResetServices(zeve::test::TestWorld::Scope::NewRun);
  // No frame is stepped before the checks, so the preferences must be read while the component is
  // being added.
  WindowController& again = w.world.Create("Second Camera").AddComponent<WindowController>();
  EXPECT_FLOAT_EQ(again.initStepToZoom, 2.5f);
  EXPECT_FLOAT_EQ(again.savedInitStepToZoom, 2.5f);
  EXPECT_TRUE(again.alwaysOnTop);
  EXPECT_FALSE(again.isShowStaffName);
  EXPECT_TRUE(again.isLeftSideUI);
}

TEST(WindowControllerPrefs, LoadReadsTheKeysAndLeavesTheTaskBarAlone) {
  WindowWorld w;
  // Written by key name, so renaming a key in the controller fails here instead of silently losing
  // stored settings.
  DeviceStoreWraper::SaveFloat("initStepToZoom", 3.5f);
  DeviceStoreWraper::SaveBool("alwaysOnTop", true);
  DeviceStoreWraper::SaveBool("isShowStaffName", false);
  w.window->taskbarHeight = 47;
  w.window->Load();
  EXPECT_FLOAT_EQ(w.window->initStepToZoom, 3.5f);
  EXPECT_TRUE(w.window->alwaysOnTop);
  EXPECT_FALSE(w.window->isShowStaffName);
  EXPECT_FLOAT_EQ(w.window->taskbarHeight, 47);
  EXPECT_TRUE(w.window->isFullscreen);
}

TEST(WindowControllerDisplay, DisplayListCarriesMonitorAndWorkAreas) {
  WindowWorld w;
  Devices::DisplayInfoCollection found = WindowController::QueryDisplayDevices();
  ASSERT_EQ(found.size(), 2u);
  EXPECT_EQ(found[1].ScreenWidth, "2560");
  EXPECT_EQ(found[1].ScreenHeight, "1440");
  // Areas are in desktop coordinates: the second monitor starts at x 1920, so its right edge is
  // 1920 + 2560 = 4480.
  EXPECT_EQ(found[1].MonitorArea.Right, 4480);
  EXPECT_EQ(found[1].WorkArea.Bottom, 1400);
  ASSERT_EQ(w.window->monitors.size(), 2u);
  // Holds the second monitor's x of 1920, not its y of 0.
  EXPECT_EQ(w.window->monitors[1].TopPos, 1920);
  EXPECT_EQ(w.window->GetCurrentMonitorWidth(), 1920);
  EXPECT_EQ(w.window->GetCurrentMonitorHeight(), 1080);
}

TEST(WindowControllerStart, AFramedWindowOpensDockedAndAWindowOverAMonitorInTheStrip) {
  {
    WindowWorld w;
    EXPECT_TRUE(w.window->isInit);
    EXPECT_FALSE(w.phone->isFullscreenMode);
    EXPECT_FALSE(w.window->isFullscreen);
  }
  zeve::Window::SetBorderless(true);
  WindowWorld w;
  EXPECT_TRUE(w.phone->isFullscreenMode);
  EXPECT_TRUE(w.window->isFullscreen);
}

TEST(WindowControllerStart, TheResetKeyWorksWhateverTheWakeOrder) {
  WindowWorld w;
  EXPECT_TRUE(w.window->isInit);
  zeve::InputTestFeeder feeder{zeve::InputTestFeeder::Clock::FrameLoop};
  // The controller is already initialised and found no input manager when it woke, so it has to
  // pick up the reset key afterwards.
  w.world.Create("Hub").AddComponent<Controller::PlayerInputManager>();  // wakes after the controller
  w.world.Step();
  w.Strip();
  w.window->initStepToZoom = 3;
  feeder.KeyDown(zeve::Key::R);
  w.world.Step();
  EXPECT_FLOAT_EQ(w.window->initStepToZoom, 2);
  // Released first, so that the next KeyDown is a new press; the disabled controller must then
  // leave the step at 3.
  feeder.KeyUp(zeve::Key::R);
  w.window->SetEnabled(false);
  w.window->initStepToZoom = 3;
  feeder.KeyDown(zeve::Key::R);
  w.world.Step();
  EXPECT_FLOAT_EQ(w.window->initStepToZoom, 3);
}

TEST(WindowControllerPrefs, ADamagedStepIsBroughtBackIntoRange) {
  struct Case {
    float stored, expected;
  };
  // Values out of range go to the nearest end, 99 to 5 and -3 to 1. NaN has no nearest end and
  // takes the default step of 2.
  for (Case c : {Case{99, 5}, Case{-3, 1}, Case{std::nanf(""), 2}}) {
    WindowWorld w;
    DeviceStoreWraper::SaveFloat("initStepToZoom", c.stored);
    zeve::LogCapture log;
    WindowController& again = w.world.Create("Second Camera").AddComponent<WindowController>();
    EXPECT_FLOAT_EQ(again.initStepToZoom, c.expected) << c.stored;
  }
}

TEST(WindowControllerStart, TheStoredSideReachesThePhoneOnTheFirstFrame) {
  WindowWorld w;
  EXPECT_FALSE(w.phone->isLeftUI);
  DeviceStoreWraper::SaveBool("isLeftSideUI", true);
  WindowController& again = w.world.Create("Second Camera").AddComponent<WindowController>();
  w.phone->isFullscreenMode = false;
  w.world.Step();
  EXPECT_TRUE(again.isInit);
  EXPECT_TRUE(w.phone->isLeftUI);
  EXPECT_FALSE(w.phone->isFullscreenMode);  // a framed window stays docked
}
