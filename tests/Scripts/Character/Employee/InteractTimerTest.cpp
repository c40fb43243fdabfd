#include <gtest/gtest.h>

#include "Engine/Core/Time.h"
#include "Engine/UI/Image.h"
#include "Scripts/Character/Employee/InteractTimer.h"
#include "tests/Scripts/Character/Employee/EmployeeWorld.h"

using employeetest::EmployeeWorld;
using employeetest::Record;

namespace {

class InteractTimerTest : public ::testing::Test, public EmployeeWorld {
 protected:
  EmployeeWorld& e = *this;  // the world this fixture is, by its old name
};

// The frame the work ends on, the fill after the first frame and whether the dial was ever shown,
// for lengths measured in frames.
TEST_F(InteractTimerTest, EndsOnTheFirstFrameThatStartsWithNoTimeLeft) {
  CharacterWorkBehavior& a = e.Enter(Record(0));
  InteractTimer& timer = a.Timer();
  zeve::GameObject* dial = timer.timerObject.Get(timer);
  zeve::Image* fill = timer.interactDuration.Get(timer);
  ASSERT_NE(dial, nullptr) << "the employee template has no timer picture";
  ASSERT_NE(fill, nullptr);
  e.w.world.Step();
  const float dt = zeve::Time::deltaTime;
  ASSERT_GT(dt, 0);
  struct Case {
    float frames;       // the length, in frames
    int endsOnFrame;    // counted from the frame after the start
    float firstFill;    // after the first frame
    bool shown;         // the dial shows while it counts
  } cases[] = {
      {0, 1, 0, false},
      {0.5f, 2, 1, true},
      {2.5f, 4, 0.4f, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.frames);
    timer.StartTimer(c.frames * dt);
    EXPECT_FALSE(dial->activeSelf()) << "starting does not show the dial";
    EXPECT_FLOAT_EQ(fill->fillAmount(), 0);
    bool everShown = false;
    int frame = 0;
    while (timer.isTiming && frame < 10) {
      e.w.world.Step();
      ++frame;
      everShown = everShown || dial->activeSelf();
      if (frame == 1 && c.frames > 0) {
        EXPECT_NEAR(fill->fillAmount(), c.firstFill, 1e-4);
      }
    }
    EXPECT_EQ(frame, c.endsOnFrame);
    EXPECT_EQ(everShown, c.shown);
    EXPECT_FALSE(dial->activeSelf()) << "the dial hides at the end";
  }
}

TEST_F(InteractTimerTest, ATimerStartedThisFrameWaitsForTheNextWhateverTheOrder) {
  CharacterWorkBehavior& a = e.Enter(Record(0));
  InteractTimer& timer = a.Timer();
  e.w.world.Step();
  timer.StartTimer(0);
  timer.Update();  // as if the timer's update came after the start within this frame
  EXPECT_TRUE(timer.isTiming);
  e.w.world.Step();
  EXPECT_FALSE(timer.isTiming);
}

TEST_F(InteractTimerTest, ResettingStopsWithoutFinishingAndHidesTheDial) {
  CharacterWorkBehavior& a = e.Enter(Record(0));
  InteractTimer& timer = a.Timer();
  zeve::GameObject* dial = timer.timerObject.Get(timer);
  ASSERT_NE(dial, nullptr);
  a.SetInteractTime(5);
  e.w.world.Step(3);
  EXPECT_TRUE(dial->activeSelf());
  const float left = timer.GetDuration();
  EXPECT_LT(left, 5);
  timer.ResetTimer();
  e.w.world.Step(3);
  EXPECT_FALSE(timer.isTiming);
  EXPECT_FALSE(dial->activeSelf());
  EXPECT_FLOAT_EQ(timer.GetDuration(), left);
}

}  // namespace
