/*
 * Checks how the day's time scale and the speed tools' scale combine in one shared
 * Time::timeScale: the day's 0 wins over a tool's speed, and the tool's last speed applies again
 * once the day returns to 1.
 */
#include <gtest/gtest.h>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Scripts/DailyTotalSummary/TimeCircleManager.h"
#include "Scripts/Utilities/SetTimeScale.h"
#include "Scripts/Utilities/Tool/SetTime.h"
#include "support/TestWorld.h"

using namespace zeve;
using zeve::test::TestWorld;

namespace {

TEST(TimeScaleControlsTest, TheDaysPauseOutlastsAToolsSpeedUpAndGivesItBack) {
  TestWorld w(0.1f);
  auto& day = w.Create("Time").AddComponent<TimeCircleManager>();
  auto& speed = w.Create("Speed").AddComponent<SetTimeScale>();
  auto& tool = w.Create("Tool").AddComponent<Utilities::Tool::SetTime>();

  day.SetTimeScale(0);
  speed.SetTimeScaleSpeed(3);
  EXPECT_EQ(Time::timeScale, 0);
  tool.Time(1);  // the control lets its speed-up go
  EXPECT_EQ(Time::timeScale, 0);
  tool.Time(2);
  w.Step();
  EXPECT_EQ(Time::deltaTime, 0) << "a tool's speed-up ran the paused day";

  day.SetTimeScale(1);
  EXPECT_EQ(Time::timeScale, 2) << "the tool's latest speed comes back once the day lets go";
  w.Step();
  // The world steps by 0.1, and scale 2 makes that 0.2.
  EXPECT_FLOAT_EQ(Time::deltaTime, 0.2f);
}

}  // namespace
