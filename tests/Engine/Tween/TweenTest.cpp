/*
 * Drives tweens through a simulated world and checks the values they write, when their callbacks
 * run and what their handles still control. A tween reads its start through a getter or from its
 * target, then writes through a setter on each step until it completes or is killed. Active tweens
 * are counted globally and their records are reused, so many tests check that an old handle cannot
 * reach a newer tween. The easing curves are tested on their own, without a world.
 */
#include "Engine/Tween/Tween.h"

#include <gtest/gtest.h>

#include <cmath>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Render/SpriteRenderer.h"
#include "support/TestWorld.h"

namespace zeve {
namespace {

class TweenTest : public ::testing::Test, public test::TestWorld {
 protected:
  // Each step is 0.1 s, so Step(5) is half of a one-second tween. The expected values throughout
  // rest on this.
  TweenTest() : TestWorld(0.1f) {}
};

TEST_F(TweenTest, ColourMovesFromItsCurrentValueToTheEndOverTheDuration) {
  auto& sr = world.Create("S").AddComponent<SpriteRenderer>();
  sr.color = {1, 1, 1, 1};
  bool done = false;
  // The setters return a handle, so options can be chained before the first step.
  Tween::Color(sr, {0, 0.5f, 1, 1}, 1.0f).SetEase(Ease::Linear).OnComplete([&] { done = true; });
  sr.color = {1, 0, 0, 1};  // the start is read on the first step
  world.Step(5);
  // Half way from the red set after the tween was made: r goes from 1 to 0 and gives 0.5, g from 0
  // to 0.5 gives 0.25. A start read at creation would have given g = 0.75.
  EXPECT_NEAR(sr.color.r, 0.5f, 1e-4);
  EXPECT_NEAR(sr.color.g, 0.25f, 1e-4);
  EXPECT_FALSE(done);
  world.Step(5);
  EXPECT_EQ(sr.color, (Color{0, 0.5f, 1, 1}));
  EXPECT_TRUE(done);
  EXPECT_EQ(Tween::ActiveCount(), 0u);
}

TEST_F(TweenTest, DefaultEaseIsOutQuad) {
  float v = 0;
  Tween::To([&] { return v; }, [&](float x) { v = x; }, 1.0f, 1.0f);
  world.Step(5);
  EXPECT_NEAR(v, Evaluate(Ease::OutQuad, 0.5f), 1e-4);
  // OutQuad at one half is 1 - 0.5 * 0.5 = 0.75. The literal pins the curve itself, which the
  // comparison with Evaluate alone would not.
  EXPECT_NEAR(v, 0.75f, 1e-4);
}

TEST_F(TweenTest, GameTimeStopsAtTimeScaleZeroUnlessUnscaled) {
  float scaled = 0, unscaled = 0;
  Tween::To([&] { return scaled; }, [&](float x) { scaled = x; }, 1.0f, 1.0f).SetEase(Ease::Linear);
  // SetUpdate(true) puts this tween on unscaled time, so it runs on while timeScale is 0.
  Tween::To([&] { return unscaled; }, [&](float x) { unscaled = x; }, 1.0f, 1.0f).SetEase(Ease::Linear).SetUpdate(true);
  Time::timeScale = 0;
  world.Step(5);
  EXPECT_FLOAT_EQ(scaled, 0);
  EXPECT_NEAR(unscaled, 0.5f, 1e-4);
}

TEST_F(TweenTest, DelayWaitsBeforeReadingTheStart) {
  float v = 0;
  Tween::To([&] { return v; }, [&](float x) { v = x; }, 10.0f, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f);
  world.Step(3);
  EXPECT_FLOAT_EQ(v, 0);
  // Only 0.3 s of the delay has passed, so this later value must become the start.
  v = 5;
  world.Step(5);  // 0.5 s delay, then 0.3 s of tween from 5
  EXPECT_NEAR(v, 5 + 5 * 0.3f, 1e-3);
}

TEST_F(TweenTest, KillStopsOrCompletesAndStaleHandlesDoNothing) {
  float v = 0;
  int completes = 0;
  auto h = Tween::To([&] { return v; }, [&](float x) { v = x; }, 1.0f, 1.0f).OnComplete([&] { ++completes; });
  world.Step(2);
  float at = v;
  // A plain Kill leaves the value where it is and skips OnComplete; Kill(true) below jumps to the
  // end value and runs it.
  h.Kill();
  world.Step(5);
  EXPECT_FLOAT_EQ(v, at);
  EXPECT_EQ(completes, 0);
  EXPECT_FALSE(h.IsActive());
  auto h2 = Tween::To([&] { return v; }, [&](float x) { v = x; }, 3.0f, 1.0f).OnComplete([&] { ++completes; });
  h.Kill(true);  // stale: must not touch the new tween in the reused slot
  EXPECT_TRUE(h2.IsActive());
  h2.Kill(true);
  EXPECT_FLOAT_EQ(v, 3);
  EXPECT_EQ(completes, 1);
}

TEST_F(TweenTest, TweensDieWithTheirTarget) {
  auto& go = world.Create("S");
  auto& sr = go.AddComponent<SpriteRenderer>();
  Tween::Color(sr, Color::Black(), 1.0f);
  world.Step();
  Object::Destroy(&go);
  world.Step(2);
  // Only 0.3 s of the one-second tween has passed, so the count reaches zero because the target is
  // gone, not because the tween ran out.
  EXPECT_EQ(Tween::ActiveCount(), 0u);
}

TEST_F(TweenTest, CallbacksMayStartAndKillTweens) {
  float a = 0, b = 0;
  TweenHandle second;
  auto first = Tween::To([&] { return a; }, [&](float x) { a = x; }, 1.0f, 0.2f);
  first.OnComplete([&] {
    second = Tween::To([&] { return b; }, [&](float x) { b = x; }, 1.0f, 0.2f).SetEase(Ease::Linear);
  });
  // The callback is attached in a separate statement because it captures the handle, which must
  // exist first. The second Kill acts on a handle that is already dead and must do nothing.
  first.OnUpdate([&] { first.Kill(); first.Kill(); });  // killing itself mid-update is safe
  world.Step();
  EXPECT_FALSE(first.IsActive());
  // The kill came at the first update, so OnComplete never ran and second is still the empty
  // handle it was declared as.
  EXPECT_FALSE(second.IsActive());  // killed without completing
  auto third = Tween::To([&] { return a; }, [&](float x) { a = x; }, 1.0f, 0.1f);
  third.OnComplete([&] {
    second = Tween::To([&] { return b; }, [&](float x) { b = x; }, 1.0f, 0.2f).SetEase(Ease::Linear);
  });
  world.Step();
  EXPECT_TRUE(second.IsActive());
  // Two steps cover the full 0.2 s whether or not the new tween already moved during the step that
  // started it.
  world.Step(2);
  EXPECT_FLOAT_EQ(b, 1);
}

// Records are reused: a finished or killed tween's handle, callbacks and values must never reach
// the tween that takes its record next.
TEST_F(TweenTest, AReusedRecordRunsOnlyItsNewTween) {
  float a = 0, b = 10;
  int aDone = 0, aUpdates = 0, bDone = 0;
  auto first = Tween::To([&] { return a; }, [&](float x) { a = x; }, 1.0f, 0.1f).SetEase(Ease::Linear);
  first.OnUpdate([&] { ++aUpdates; }).OnComplete([&] { ++aDone; });
  world.Step();
  ASSERT_EQ(aDone, 1);
  const int updates = aUpdates;
  auto second = Tween::To([&] { return b; }, [&](float x) { b = x; }, 20.0f, 0.2f).SetEase(Ease::Linear);
  // All of these go through a stale handle. Adding 100 makes a leaked callback plain in the
  // counts, and a leaked delay of 5 would keep the second tween from reaching 15 on the next step.
  first.OnComplete([&] { aDone += 100; }).OnUpdate([&] { aUpdates += 100; }).SetDelay(5);
  first.Kill();
  ASSERT_TRUE(second.IsActive());
  second.OnComplete([&] { ++bDone; });
  world.Step();
  EXPECT_NEAR(b, 15, 1e-4);  // from its own start, not the old tween's values
  world.Step();
  EXPECT_FLOAT_EQ(b, 20);
  EXPECT_FLOAT_EQ(a, 1);
  EXPECT_EQ(aDone, 1);
  EXPECT_EQ(aUpdates, updates);
  EXPECT_EQ(bDone, 1);
}

TEST_F(TweenTest, KillingMidRunFreesTheRecordForATweenStartedByItsCompletion) {
  float v = 0, w = 0;
  int done = 0;
  TweenHandle next;
  auto h = Tween::To([&] { return v; }, [&](float x) { v = x; }, 4.0f, 1.0f).SetEase(Ease::Linear);
  h.OnComplete([&] {
    ++done;
    next = Tween::To([&] { return w; }, [&](float x) { w = x; }, 2.0f, 0.2f).SetEase(Ease::Linear);
  });
  world.Step(2);
  // Completion runs inside Kill(true) and not on a later step: next is already active below with
  // no step in between. By then h must no longer stand for a live tween, or the second Kill(true)
  // would count another completion.
  h.Kill(true);
  EXPECT_FLOAT_EQ(v, 4);
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(h.IsActive());
  ASSERT_TRUE(next.IsActive());
  h.Kill(true);  // stale: the new tween goes on
  EXPECT_EQ(done, 1);
  EXPECT_TRUE(next.IsActive());
  world.Step(2);
  EXPECT_FLOAT_EQ(w, 2);
  EXPECT_FLOAT_EQ(v, 4);
  EXPECT_EQ(Tween::ActiveCount(), 0u);
}

TEST_F(TweenTest, LoopsRestartOrGoBackAndForth) {
  float v = 0, y = 0;
  Tween::To([&] { return v; }, [&](float x) { v = x; }, 1.0f, 0.2f).SetEase(Ease::Linear).SetLoops(2);
  Tween::To([&] { return y; }, [&](float x) { y = x; }, 1.0f, 0.2f).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo);
  // Three steps are 0.3 s, one and a half runs of 0.2 s. The restarted run goes from the first
  // start again; had it read v afresh, it would have found 1 and stayed there.
  world.Step(3);
  EXPECT_NEAR(v, 0.5f, 1e-4);  // second run, half way
  EXPECT_NEAR(y, 0.5f, 1e-4);  // coming back, half way
  world.Step();
  // At 0.5 the two loop types look alike; only the end tells them apart, with a restart finishing
  // at 1 and a yoyo back at 0.
  EXPECT_NEAR(v, 1, 1e-4);
  EXPECT_NEAR(y, 0, 1e-4);
  EXPECT_EQ(Tween::ActiveCount(), 0u);
}

TEST(EaseTest, CurvesStartAtZeroAndEndAtOne) {
  for (Ease e : {Ease::Linear, Ease::InSine, Ease::OutSine, Ease::InOutSine, Ease::InQuad, Ease::OutQuad,
                 Ease::InOutQuad, Ease::InCubic, Ease::OutCubic, Ease::InOutCubic, Ease::InBack, Ease::OutBack,
                 Ease::OutBounce, Ease::OutCirc}) {
    EXPECT_NEAR(Evaluate(e, 0), 0, 1e-5) << static_cast<int>(e);
    EXPECT_NEAR(Evaluate(e, 1), 1, 1e-5) << static_cast<int>(e);
  }
  // OutBack overshoots before it settles, so callers must not assume results stay within 0 and 1.
  EXPECT_GT(Evaluate(Ease::OutBack, 0.8f), 1.0f);
  EXPECT_NEAR(Evaluate(Ease::InOutQuad, 0.5f), 0.5f, 1e-5);
}

TEST(EaseTest, OutBounceTouchesTheEndBetweenArcsAndOutCircRisesSteeplyFirst) {
  // The ball lands at 1/2.75 and 2/2.75 and dips between the landings, never past 1.
  EXPECT_NEAR(Evaluate(Ease::OutBounce, 1 / 2.75f), 1, 1e-4);
  EXPECT_NEAR(Evaluate(Ease::OutBounce, 2 / 2.75f), 1, 1e-4);
  // Middle of the second arc, the lowest point between the two landings.
  EXPECT_NEAR(Evaluate(Ease::OutBounce, 1.5f / 2.75f), 0.75f, 1e-4);
  // The first arc is 7.5625 * t * t, which reaches 1 at 1/2.75 because 2.75 squared is 7.5625. At
  // 0.2 it gives 0.3025.
  EXPECT_NEAR(Evaluate(Ease::OutBounce, 0.2f), 7.5625f * 0.04f, 1e-4);
  for (float t = 0; t <= 1; t += 0.01f) EXPECT_LE(Evaluate(Ease::OutBounce, t), 1.0001f) << t;
  EXPECT_NEAR(Evaluate(Ease::OutCirc, 0.5f), std::sqrt(0.75f), 1e-5);
  // At 0.1 OutCirc is sqrt(1 - 0.81), about 0.44, against 0.19 for OutQuad.
  EXPECT_GT(Evaluate(Ease::OutCirc, 0.1f), Evaluate(Ease::OutQuad, 0.1f));
}

}  // namespace
}  // namespace zeve
