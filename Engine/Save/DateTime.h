#pragma once
// A calendar date-time as saved by the game: 100-nanosecond ticks since 0001-01-01 00:00,
// in local time unless made with UtcNow(). Plain value type; compare and subtract freely.
// Dates run from 0001-01-01 to 9999-12-31; arithmetic stops at either end instead of
// overflowing, and ToString copes with any ticks at all.
#include <compare>
#include <cstdint>
#include <string>

namespace zeve {

class DateTime {
 public:
  static constexpr int64_t kTicksPerSecond = 10'000'000;
  static constexpr int64_t kMaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999

  constexpr DateTime() = default;
  constexpr explicit DateTime(int64_t ticks) : ticks_(ticks) {}
  static DateTime Now();     // local wall-clock time
  static DateTime UtcNow();  // universal time
  // y-m-d h:m:s (no range checks beyond the calendar's).
  static DateTime FromParts(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

  constexpr int64_t Ticks() const { return ticks_; }
  DateTime AddSeconds(double seconds) const;
  double SecondsSince(const DateTime& earlier) const;
  // "2024-05-01 09:30:15"
  std::string ToString() const;

  auto operator<=>(const DateTime&) const = default;

 private:
  int64_t ticks_ = 0;
};

}  // namespace zeve
