// Names of seasons and times of day, read strictly: a misspelt name is an error, not Fall.
#include <nlohmann/json.hpp>

#include "Scripts/Background/Season.h"
#include "Scripts/Background/TimePeriod.h"

namespace {

// Accepts an index or an exact, case-sensitive name. N is deduced from the names array and sets
// the valid range: with four names, 3 or "Winter" gives the last season, while 4, -1, 2.0 or
// "winter" reaches the throw and leaves out untouched.
template <class E, size_t N>
void ReadEnum(const nlohmann::json& j, E& out, const char* const (&names)[N], const char* what) {
  if (j.is_number_integer()) {
    int v = j.get<int>();
    if (v >= 0 && v < static_cast<int>(N)) {
      out = static_cast<E>(v);
      return;
    }
  } else if (j.is_string()) {
    for (size_t i = 0; i < N; ++i)
      if (j.get<std::string>() == names[i]) {
        out = static_cast<E>(i);
        return;
      }
  }
  throw nlohmann::json::type_error::create(302, std::string("expected a ") + what + ", got " + j.dump(), &j);
}

// The order must match the enum values, since a name's position serves as its value both when
// reading and when printing.
const char* const kSeasons[] = {"Fall", "Rainy", "Summer", "Winter"};
const char* const kPeriods[] = {"Dawn", "Day", "Dusk", "Night"};

}  // namespace

const char* SeasonName(Season s) {
  int i = static_cast<int>(s);
  return i >= 0 && i < 4 ? kSeasons[i] : "";
}

const char* TimePeriodName(TimePeriod p) {
  int i = static_cast<int>(p);
  return i >= 0 && i < 4 ? kPeriods[i] : "";
}

void from_json(const nlohmann::json& j, Season& season) { ReadEnum(j, season, kSeasons, "season (Fall, Rainy, Summer, Winter)"); }

void from_json(const nlohmann::json& j, TimePeriod& period) {
  ReadEnum(j, period, kPeriods, "time period (Dawn, Day, Dusk, Night)");
}
