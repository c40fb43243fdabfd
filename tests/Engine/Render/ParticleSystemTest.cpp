/*
 * Drives a particle system in fixed 0.1 s steps and checks its live count, its playing state and
 * its stop event. Make configures the system on an inactive object, so a test can finish the
 * settings before activation or Play starts it. The stop handler adds to a counter in the fixture,
 * which shows that the event fires once.
 */
#include "Engine/Render/ParticleSystem.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Engine/Core/GameObject.h"
#include "support/TestWorld.h"

namespace zeve {
namespace {

class ParticleTest : public ::testing::Test, public test::TestWorld {
 protected:
  ParticleTest() : TestWorld(0.1f) {}
  ParticleSystem& Make(bool playOnAwake) {
    GameObject& go = world.Create("P");
    go.SetActive(false);
    auto& ps = go.AddComponent<ParticleSystem>();
    ps.playOnAwake = playOnAwake;
    ps.startLifetime = {0.5f, 0.5f};
    ps.emissionRate = 0;
    ps.maxParticles = 8;
    ps.onStopped.Add([this] { ++stopped; });
    return ps;
  }
  int stopped = 0;
};

TEST_F(ParticleTest, BurstLivesItsLifetimeThenReportsStoppedOnce) {
  ParticleSystem& ps = Make(true);
  ps.burstCount = 5;
  ps.duration = 0.2f;
  ps.gameObject().SetActive(true);  // shown: plays
  EXPECT_EQ(ps.particleCount(), 5);
  // 0.3 s is past the 0.2 s duration but short of the 0.5 s lifetime: emission is over while the
  // burst still lives.
  world.Step(3);
  EXPECT_FALSE(ps.isEmitting());
  EXPECT_EQ(ps.particleCount(), 5);
  EXPECT_EQ(stopped, 0);
  world.Step(3);
  EXPECT_EQ(ps.particleCount(), 0);
  EXPECT_EQ(stopped, 1);
  world.Step(5);
  EXPECT_EQ(stopped, 1);
  EXPECT_FALSE(ps.isPlaying());
}

TEST_F(ParticleTest, EmissionRateAndTheCapLimitTheCount) {
  ParticleSystem& ps = Make(false);
  ps.gameObject().SetActive(true);
  EXPECT_FALSE(ps.isPlaying());
  ps.emissionRate = 10;
  ps.duration = 10;
  ps.startLifetime = {100, 100};
  ps.Play();
  world.Step(3);  // 0.3 s at 10 a second
  EXPECT_EQ(ps.particleCount(), 3);
  // 23 steps at one particle each would give 23; none dies within its 100 s, so the cap of 8
  // decides.
  world.Step(20);
  EXPECT_EQ(ps.particleCount(), 8);
}

TEST_F(ParticleTest, LoopingEmitsUntilStoppedAndStopClearCanEndAtOnce) {
  ParticleSystem& ps = Make(false);
  ps.gameObject().SetActive(true);
  ps.looping = true;
  ps.duration = 0.3f;
  ps.burstCount = 2;
  ps.Play();
  // One second spans several 0.3 s cycles, so a later burst is what is alive here.
  world.Step(10);
  EXPECT_TRUE(ps.isEmitting());
  EXPECT_GT(ps.particleCount(), 0);
  ps.Stop(true);
  world.Step();
  EXPECT_EQ(ps.particleCount(), 0);
  EXPECT_EQ(stopped, 1);
}

TEST_F(ParticleTest, GravityPullsParticlesDown) {
  ParticleSystem& ps = Make(false);
  ps.gameObject().SetActive(true);
  ps.burstCount = 1;
  // Without a start speed, gravity alone moves the particle.
  ps.startSpeed = {0, 0};
  ps.gravity = 10;
  ps.startLifetime = {5, 5};
  ps.Play();
  world.Step(2);
  // Two steps of 0.1 s: velocity -1 then -2, position -0.1 - 0.2.
  ASSERT_EQ(ps.particleCount(), 1);
  EXPECT_NEAR(ps.particlePosition(0).y, -0.3f, 1e-5);
  EXPECT_NEAR(ps.particlePosition(0).x, 0, 1e-5);
}

TEST(FloatRangeTest, ReadsANumberOrAPair) {
  EXPECT_FLOAT_EQ(nlohmann::json(2.5).get<FloatRange>().max, 2.5f);
  auto r = nlohmann::json::parse("[1, 3]").get<FloatRange>();
  EXPECT_FLOAT_EQ(r.min, 1);
  for (int i = 0; i < 20; ++i) {
    float v = r.Sample();
    EXPECT_GE(v, 1);
    EXPECT_LE(v, 3);
  }
  EXPECT_THROW(nlohmann::json::parse("[1]").get<FloatRange>(), nlohmann::json::exception);
}

}  // namespace
}  // namespace zeve
