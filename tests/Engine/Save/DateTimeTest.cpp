// Date arithmetic on whatever ticks a file holds: held at the ends of the range, never overflowing.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "Engine/Save/DateTime.h"

namespace zeve {
namespace {

// Checks that dates built from extreme tick counts stay usable: adding seconds stops at tick 0 or
// DateTime::kMaxTicks, and differences stay finite. The two constants are the ends of int64_t, the
// most extreme ticks a file could hold.
constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
constexpr int64_t kMax = std::numeric_limits<int64_t>::max();

TEST(DateTime, ArithmeticStopsAtTheEndsOfTheRange) {
  const DateTime last(DateTime::kMaxTicks);
  EXPECT_EQ(last.ToString(), "9999-12-31 23:59:59");
  EXPECT_EQ(DateTime(0).ToString(), "0001-01-01 00:00:00");
  EXPECT_EQ(last.AddSeconds(1).Ticks(), DateTime::kMaxTicks);
  EXPECT_EQ(last.AddSeconds(1e300).Ticks(), DateTime::kMaxTicks);
  EXPECT_EQ(DateTime(0).AddSeconds(-1).Ticks(), 0);
  EXPECT_EQ(DateTime(0).AddSeconds(-INFINITY).Ticks(), 0);
  EXPECT_EQ(last.AddSeconds(NAN).Ticks(), DateTime::kMaxTicks);
  EXPECT_EQ(DateTime::FromParts(2024, 5, 1, 0, 0, 0).AddSeconds(90).ToString(), "2024-05-01 00:01:30");
}

TEST(DateTime, ExtremeTicksNeverOverflow) {
  for (int64_t ticks : {kMin, kMin + 1, int64_t{-1}, kMax - 1, kMax}) {
    SCOPED_TRACE(ticks);
    const DateTime t(ticks);
    EXPECT_FALSE(t.ToString().empty());
    // Measured against both ends of int64_t, because the true difference can be almost twice what
    // the type holds.
    EXPECT_TRUE(std::isfinite(t.SecondsSince(DateTime(kMin))));
    EXPECT_TRUE(std::isfinite(t.SecondsSince(DateTime(kMax))));
    const DateTime later = t.AddSeconds(1e9);
    EXPECT_GE(later.Ticks(), 0);
    EXPECT_LE(later.Ticks(), DateTime::kMaxTicks);
  }
  // Subtracting these as wrapping 64-bit integers would give -1, so the sign shows whether the
  // difference wrapped.
  EXPECT_GT(DateTime(kMax).SecondsSince(DateTime(kMin)), 0.0);
}

}  // namespace
}  // namespace zeve
