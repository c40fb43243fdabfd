/*
 * Checks how named requests combine into the one global time scale. Each case replays a list of
 * requests and releases in order, then compares the resulting scale. A separate test covers a
 * refused value and the reset of engine state.
 */
#include "Engine/Core/TimeScale.h"

#include <gtest/gtest.h>

#include <vector>

#include "Engine/Core/EngineState.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "support/TestWorld.h"

using namespace zeve;

namespace {

struct Ask {
  const char* name;
  float scale;  // < -1000: let the name go
};
// Any value below -1000 marks a release. It has to stay far from -1, which a case passes on as a
// real request to see it refused.
constexpr float kLetGo = -2000;

struct RuleCase {
  const char* what;
  std::vector<Ask> asks;
  float scale;
};

// The case with no requests expects 1, so a case must not inherit requests from the one before.
class TimeScaleRuleTest : public ::testing::TestWithParam<RuleCase>, public test::TestWorld {};

TEST_P(TimeScaleRuleTest, TheRequestsGiveTheScale) {
  const RuleCase& c = GetParam();
  LogCapture log;
  for (const Ask& a : c.asks) {
    if (a.scale < -1000)
      TimeScale::Release(a.name);
    else
      TimeScale::Request(a.name, a.scale);
  }
  EXPECT_FLOAT_EQ(Time::timeScale, c.scale) << c.what;
}

// Requests multiply, so 2 and 0.25 give 0.5, and a pause is a factor of 0 that wins in either
// order. A name holds one request: 2 and then 4 from "tool" gives 4, not 8.
INSTANTIATE_TEST_SUITE_P(
    Cases, TimeScaleRuleTest,
    ::testing::Values(RuleCase{"nothing asked", {}, 1}, RuleCase{"one requester gets its own", {{"tool", 2.5f}}, 2.5f},
                      RuleCase{"a pause wins over a later speed-up", {{"day", 0}, {"tool", 3}}, 0},
                      RuleCase{"a pause wins over an earlier speed-up", {{"tool", 3}, {"day", 0}}, 0},
                      RuleCase{"the speed-up comes back with the pause let go", {{"tool", 3}, {"day", 0}, {"day", kLetGo}}, 3},
                      RuleCase{"a request of 1 lets go", {{"tool", 3}, {"day", 0}, {"day", 1}}, 3},
                      RuleCase{"the tool letting go keeps the pause", {{"day", 0}, {"tool", 3}, {"tool", kLetGo}}, 0},
                      RuleCase{"speed-ups multiply", {{"tool", 2}, {"slow", 0.25f}}, 0.5f},
                      RuleCase{"a name's latest wins", {{"tool", 2}, {"tool", 4}}, 4},
                      RuleCase{"a negative scale changes nothing", {{"tool", 2}, {"tool", -1}}, 2}));

TEST(TimeScaleTest, ABadScaleIsLoggedAndAFreshStartAsksNothing) {
  LogCapture log;
  EXPECT_FALSE(TimeScale::Request("tool", -1));
  EXPECT_TRUE(log.Contains("is not a time scale"));
  ASSERT_TRUE(TimeScale::Request("day", 0));
  // The pause from "day" is still held here, so the reset has to drop the request as well as put
  // the scale back to 1.
  EngineState::Reset();
  EXPECT_EQ(Time::timeScale, 1);
  // A name that asks for nothing reads as 1, the neutral factor.
  EXPECT_EQ(TimeScale::Requested("day"), 1);
}

}  // namespace
