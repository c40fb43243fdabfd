/*
 * Drives the light manager on a stepped clock and reads the result from the colour and active
 * state of one overlay sprite. The fixture wires the overlay and a four-colour list into the
 * manager; a change of period then starts a tween, which moves the colour as the world steps. The
 * tests also count running tweens, so a replaced or refused fade may leave none behind.
 */
#include "Scripts/Light/LightManager.h"

#include <gtest/gtest.h>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "support/TestWorld.h"

namespace zeve {
namespace {

class LightManagerTest : public ::testing::Test, public test::TestWorld {
 protected:
  // A step is a quarter of a second, so the one-second fade below takes four.
  LightManagerTest() : TestWorld(0.25f) {
    overlay = &world.Create("Overlay").AddComponent<SpriteRenderer>();
    light = &world.Create("Light").AddComponent<LightManager>();
    light->weatherSpriteRenderer = overlay;
    // Indexed by TimePeriod: Day is green, Dusk blue.
    light->weatherColorList = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}, {0, 0, 0, 1}};
  }
  SpriteRenderer* overlay;
  LightManager* light;
};

TEST_F(LightManagerTest, FadesFromTheCurrentColourOverTheFadeDuration) {
  light->fadeDuration = 1;
  light->ChangeLightSetting(TimePeriod::Dusk);
  // Red falls from 1 to 0.25, while blue is 1 in both colours and stays.
  world.Step(2);  // half way, eased: white three quarters of the way to blue
  EXPECT_NEAR(overlay->color.r, 0.25f, 1e-4);
  EXPECT_NEAR(overlay->color.b, 1, 1e-4);
  world.Step(2);
  EXPECT_EQ(overlay->color, (Color{0, 0, 1, 1}));
}

TEST_F(LightManagerTest, ANewChangeReplacesTheRunningFade) {
  light->ChangeLightSetting(TimePeriod::Dawn);
  world.Step();
  light->ChangeLightSetting(TimePeriod::Day);
  world.Step(8);
  EXPECT_EQ(overlay->color, (Color{0, 1, 0, 1}));
  EXPECT_EQ(Tween::ActiveCount(), 0u);
}

TEST_F(LightManagerTest, FilterShowsAndHidesTheOverlayObject) {
  light->SetWeatherFilter(false);
  EXPECT_FALSE(overlay->gameObject().activeSelf());
  light->SetWeatherFilter(true);
  EXPECT_TRUE(overlay->gameObject().activeSelf());
}

TEST_F(LightManagerTest, PeriodsWithoutAColourAreLoggedAndLeaveTheOverlay) {
  // Two colours leave Night past the end, and -1 lies before the start; each call logs once.
  light->weatherColorList.resize(2);
  LogCapture log;
  light->ChangeLightSetting(TimePeriod::Night);
  light->SetLightSettingNow(static_cast<TimePeriod>(-1));
  EXPECT_EQ(overlay->color, Color::White());
  EXPECT_EQ(log.Count("weatherColorList has no colour"), 2);
  light->weatherSpriteRenderer = nullptr;
  light->ChangeLightSetting(TimePeriod::Day);  // no overlay: nothing to do
  EXPECT_EQ(Tween::ActiveCount(), 0u);
}

}  // namespace
}  // namespace zeve
