/*
 * Converts between clock time, calendar parts and ticks counted from year 1. Chrono does the
 * calendar work from 1970, and the epoch constants shift between the two origins. The factories
 * and AddSeconds hold results within 0 to kMaxTicks, but the tick constructor does not, so
 * SecondsSince and ToString must accept any value.
 */
#include "Engine/Save/DateTime.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <limits>

namespace zeve {
namespace {
using namespace std::chrono;

constexpr int64_t kTicksPerDay = 86400LL * DateTime::kTicksPerSecond;
// Days and ticks from 0001-01-01 to 1970-01-01.
constexpr int64_t kUnixEpochDays = 719162;
constexpr int64_t kUnixEpochTicks = kUnixEpochDays * kTicksPerDay;

// Ticks never overflow: sums and products that would are held at the nearest end of the range.
int64_t Clamp(int64_t v) { return v < 0 ? 0 : v > DateTime::kMaxTicks ? DateTime::kMaxTicks : v; }

// A sum overflows only when both operands have the same sign, so the sign of b tells which end was
// passed.
int64_t SaturatingAdd(int64_t a, int64_t b) {
  int64_t r = 0;
  if (__builtin_add_overflow(a, b, &r)) return b > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
  return r;
}

// An overflowing product has no zero factor, so comparing the signs is enough to pick the end.
int64_t SaturatingMul(int64_t a, int64_t b) {
  int64_t r = 0;
  if (__builtin_mul_overflow(a, b, &r))
    return (a < 0) != (b < 0) ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
  return r;
}

// The offset is positive east of UTC: 3600 seconds adds 36,000,000,000 ticks.
int64_t TicksFromUnix(system_clock::time_point tp, int64_t offsetSeconds) {
  auto ns = duration_cast<nanoseconds>(tp.time_since_epoch()).count();
  return Clamp(SaturatingAdd(kUnixEpochTicks + ns / 100, SaturatingMul(offsetSeconds, DateTime::kTicksPerSecond)));
}
}  // namespace

DateTime DateTime::UtcNow() { return DateTime(TicksFromUnix(system_clock::now(), 0)); }

DateTime DateTime::Now() {
  // One clock reading serves both the time and its offset, so they cannot fall on different sides
  // of a daylight saving change.
  auto now = system_clock::now();
  std::time_t t = system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&t, &local);
  return DateTime(TicksFromUnix(now, local.tm_gmtoff));
}

DateTime DateTime::FromParts(int year, int month, int day, int hour, int minute, int second) {
  // A day past the end of a valid month rolls over: 31 February 2023 becomes 3 March.
  sys_days d = year_month_day{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
                              std::chrono::day{static_cast<unsigned>(day)}};
  int64_t secs = SaturatingAdd(SaturatingMul(d.time_since_epoch().count(), 86400LL),
                               hour * 3600LL + minute * 60LL + second);
  return DateTime(Clamp(SaturatingAdd(kUnixEpochTicks, SaturatingMul(secs, kTicksPerSecond))));
}

DateTime DateTime::AddSeconds(double seconds) const {
  const double delta = seconds * static_cast<double>(kTicksPerSecond);
  // Infinities pass this test and are caught by the range checks below.
  if (std::isnan(delta)) return *this;
  // Doubles lie 128 ticks apart near present-day dates (about 6.4e17), so this sum serves for the
  // range checks and large steps only. Checking first also keeps the cast to int64_t within range.
  const double target = static_cast<double>(ticks_) + delta;
  if (target <= 0.0) return DateTime(0);
  if (target >= static_cast<double>(kMaxTicks)) return DateTime(kMaxTicks);
  // Small steps stay exact in integers; large ones were rounded by the double anyway.
  if (std::fabs(delta) < 9.0e15) return DateTime(Clamp(SaturatingAdd(ticks_, static_cast<int64_t>(delta))));
  return DateTime(static_cast<int64_t>(target));
}

double DateTime::SecondsSince(const DateTime& earlier) const {
  int64_t diff = 0;
  // Only ticks far outside the calendar range get here; doubles then give an approximate
  // difference.
  if (__builtin_sub_overflow(ticks_, earlier.ticks_, &diff))
    return (static_cast<double>(ticks_) - static_cast<double>(earlier.ticks_)) / static_cast<double>(kTicksPerSecond);
  return static_cast<double>(diff) / static_cast<double>(kTicksPerSecond);
}

std::string DateTime::ToString() const {
  // Whole days first, so no step can overflow whatever the ticks.
  int64_t days = ticks_ / kTicksPerDay;
  int64_t rem = ticks_ % kTicksPerDay;
  // Division truncates toward zero, so negative ticks borrow a day: -1 becomes day -1 with the
  // last tick of that day, printed as 0000-12-31 23:59:59.
  if (rem < 0) rem += kTicksPerDay, --days;
  const int64_t secs = rem / kTicksPerSecond;
  // Day 719162 maps to 1970-01-01. Any 64-bit tick count stays within about 29,300 years, inside
  // the range of chrono's year.
  year_month_day ymd{sys_days{std::chrono::days{days - kUnixEpochDays}}};
  char buf[48];
  std::snprintf(buf, sizeof buf, "%04d-%02u-%02u %02d:%02d:%02d", static_cast<int>(ymd.year()),
                static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()), static_cast<int>(secs / 3600),
                static_cast<int>(secs / 60 % 60), static_cast<int>(secs % 60));
  return buf;
}

}  // namespace zeve
