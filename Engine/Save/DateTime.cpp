#include "Engine/Save/DateTime.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace zeve {
namespace {
using namespace std::chrono;

// Ticks from 0001-01-01 to 1970-01-01.
constexpr int64_t kUnixEpochTicks = 621355968000000000LL;

int64_t TicksFromUnix(system_clock::time_point tp, int64_t offsetSeconds) {
  auto ns = duration_cast<nanoseconds>(tp.time_since_epoch()).count();
  return kUnixEpochTicks + ns / 100 + offsetSeconds * DateTime::kTicksPerSecond;
}
}  // namespace

DateTime DateTime::UtcNow() { return DateTime(TicksFromUnix(system_clock::now(), 0)); }

DateTime DateTime::Now() {
  auto now = system_clock::now();
  std::time_t t = system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&t, &local);
  return DateTime(TicksFromUnix(now, local.tm_gmtoff));
}

DateTime DateTime::FromParts(int year, int month, int day, int hour, int minute, int second) {
  sys_days d = year_month_day{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
                              std::chrono::day{static_cast<unsigned>(day)}};
  int64_t secs = d.time_since_epoch().count() * 86400LL + hour * 3600LL + minute * 60LL + second;
  return DateTime(kUnixEpochTicks + secs * kTicksPerSecond);
}

DateTime DateTime::AddSeconds(double seconds) const {
  return DateTime(ticks_ + static_cast<int64_t>(seconds * static_cast<double>(kTicksPerSecond)));
}

double DateTime::SecondsSince(const DateTime& earlier) const {
  return static_cast<double>(ticks_ - earlier.ticks_) / static_cast<double>(kTicksPerSecond);
}

std::string DateTime::ToString() const {
  int64_t secs = (ticks_ - kUnixEpochTicks) / kTicksPerSecond;
  if ((ticks_ - kUnixEpochTicks) % kTicksPerSecond < 0) --secs;
  int64_t days = secs / 86400;
  int64_t rem = secs % 86400;
  if (rem < 0) rem += 86400, --days;
  year_month_day ymd{sys_days{std::chrono::days{days}}};
  char buf[40];
  std::snprintf(buf, sizeof buf, "%04d-%02u-%02u %02d:%02d:%02d", static_cast<int>(ymd.year()),
                static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()), static_cast<int>(rem / 3600),
                static_cast<int>(rem / 60 % 60), static_cast<int>(rem % 60));
  return buf;
}

}  // namespace zeve
