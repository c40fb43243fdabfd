/*
 * Drives coroutines frame by frame and compares what they have recorded with the number of steps
 * taken. A routine runs at once up to its first wait, and after that it moves on only inside Step.
 * The routines write to locals of the test through references, so those locals must outlive the
 * routine. Ends are covered too: finishing, being stopped, losing the owner, and throwing.
 */
#include "Engine/Core/Routine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "support/TestWorld.h"

using namespace zeve;
using zeve::test::TestWorld;

namespace {

// An empty component, there only to own the routines started on it.
struct Host : Behaviour {};

Routine Waits(std::vector<std::string>& out, float seconds, bool realtime) {
  out.push_back("begin");
  if (realtime)
    co_await WaitForSecondsRealtime{seconds};
  else
    co_await WaitForSeconds{seconds};
  out.push_back("end");
}

// One row of the timing table; the name becomes the suffix of the test's name.
struct TimeCase {
  const char* name;
  float timeScale;
  bool realtime;
  int framesUntilEnd;  // 0.1 s frames; -1: never within 20 frames
};

class RoutineTimeTest : public ::testing::TestWithParam<TimeCase>, public TestWorld {
 protected:
  // Fixes the frame at 0.1 s, on which the frame counts in the table rest.
  RoutineTimeTest() : TestWorld(0.1f) {}
  TestWorld& w = *this;  // the world this fixture is, by its old name
};

TEST_P(RoutineTimeTest, EndsAfterTheRightNumberOfFrames) {
  const TimeCase& c = GetParam();
  Time::timeScale = c.timeScale;
  auto& host = w.Create("h").AddComponent<Host>();
  std::vector<std::string> out;
  host.StartCoroutine(Waits(out, 0.5f, c.realtime));
  ASSERT_EQ(out, std::vector<std::string>{"begin"}) << "runs at once up to its first wait";
  int frames = 0;
  // The limit of 20 frames ends the loop for a wait that never finishes, as when time is paused;
  // the check below then turns that into -1.
  while (out.size() < 2 && frames < 20) {
    w.Step();
    frames++;
  }
  EXPECT_EQ(out.size() == 2 ? frames : -1, c.framesUntilEnd);
}

// A wait of 0.5 s takes five frames of 0.1 s. At scale 2 a frame counts 0.2 s, so two frames give
// 0.4 and the third passes 0.5. At scale 0 scaled time stands still, while the realtime wait takes
// five frames whatever the scale.
INSTANTIATE_TEST_SUITE_P(Table, RoutineTimeTest,
                         ::testing::Values(TimeCase{"scaled", 1.0f, false, 5}, TimeCase{"double", 2.0f, false, 3},
                                           TimeCase{"paused", 0.0f, false, -1},
                                           TimeCase{"realtimeWhilePaused", 0.0f, true, 5},
                                           TimeCase{"realtimeIgnoresScale", 4.0f, true, 5}),
                         [](const auto& info) { return std::string(info.param.name); });

Routine Steps(std::vector<std::string>& out) {
  out.push_back("a");
  co_await NextFrame{};
  out.push_back("b");
  co_await EndOfFrame{};
  out.push_back("c");
}

TEST(RoutineTest, NextFrameAndEndOfFrame) {
  TestWorld w;
  auto& host = w.Create("h").AddComponent<Host>();
  std::vector<std::string> out;
  host.StartCoroutine(Steps(out));
  EXPECT_EQ(out.size(), 1u);
  w.Step();
  // One step covers both waits: NextFrame resumes during the frame, and EndOfFrame then resumes at
  // the end of that same frame.
  EXPECT_EQ(out, (std::vector<std::string>{"a", "b", "c"})) << "EndOfFrame ends in the frame it began";
}

Routine Child(std::vector<std::string>& out) {
  out.push_back("child");
  co_await NextFrame{};
  out.push_back("child done");
}
// Awaiting another routine starts it at once and goes on in the frame in which it ends, so "child
// done" and "parent" come from one step.
Routine Parent(std::vector<std::string>& out, bool& flag) {
  co_await Child(out);
  out.push_back("parent");
  co_await WaitUntil{[&] { return flag; }};
  out.push_back("flag");
}

TEST(RoutineTest, NestedRoutinesAndWaitUntil) {
  TestWorld w;
  auto& host = w.Create("h").AddComponent<Host>();
  std::vector<std::string> out;
  bool flag = false;
  host.StartCoroutine(Parent(out, flag));
  EXPECT_EQ(out, (std::vector<std::string>{"child"}));
  w.Step();
  EXPECT_EQ(out, (std::vector<std::string>{"child", "child done", "parent"}));
  // With the flag still false, three more frames add nothing; the condition is asked again in
  // later frames until it holds.
  w.Step(3);
  EXPECT_EQ(out.size(), 3u);
  flag = true;
  w.Step();
  EXPECT_EQ(out.back(), "flag");
  EXPECT_EQ(Routines::Count(), 0u);
}

struct Counter {
  int* ticks;
};
// Never returns by itself, so it ends only by Stop or with its owner.
Routine Ticker(int& ticks) {
  for (;;) {
    co_await NextFrame{};
    ticks++;
  }
}

TEST(RoutineTest, DiesWithItsOwnerDisabledOrDestroyed) {
  TestWorld w;
  auto& a = w.Create("a");
  auto& host = a.AddComponent<Host>();
  int ticks = 0;
  host.StartCoroutine(Ticker(ticks));
  w.Step(2);
  EXPECT_EQ(ticks, 2);
  // The destroy takes effect at the end of the next frame, so the routine ticks once more, from 2
  // to 3, before it is dropped.
  Object::Destroy(&a);  // destroyed mid-wait
  w.Step(3);
  EXPECT_EQ(ticks, 3) << "runs in the frame of the destroy, then never again";
  EXPECT_EQ(Routines::Count(), 0u);

  auto& b = w.Create("b").AddComponent<Host>();
  int ticksB = 0;
  b.StartCoroutine(Ticker(ticksB));
  // Disabled before the first step, so the routine never gets past its first wait.
  b.SetEnabled(false);
  w.Step(2);
  EXPECT_EQ(ticksB, 0);
}

TEST(RoutineTest, StopAndOwnerlessTasks) {
  TestWorld w;
  int ticks = 0;
  // Started without an owner, so only the handle can end it early; asking about the handle after
  // Stop is allowed and gives false.
  RoutineHandle h = Routines::Start(Ticker(ticks));
  w.Step(2);
  EXPECT_TRUE(Routines::IsRunning(h));
  Routines::Stop(h);
  w.Step(2);
  EXPECT_EQ(ticks, 2);
  EXPECT_FALSE(Routines::IsRunning(h));
}

// Waits a frame before throwing, so the exception comes up inside Step and not in the call that
// starts the routine.
Routine Throws() {
  co_await NextFrame{};
  throw std::runtime_error("broken step");
}

TEST(RoutineTest, AnExceptionEndsTheRoutineWithALoggedError) {
  TestWorld w;
  LogCapture log;
  Routines::Start(Throws());
  w.Step(2);
  EXPECT_TRUE(log.Contains("Routine failed: broken step"));
  EXPECT_EQ(Routines::Count(), 0u);
}

}  // namespace
