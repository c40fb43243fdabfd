#pragma once
// A time of day of the backdrop; an Open phase walks through the four of them.
#include <cstdint>
#include <nlohmann/json.hpp>

enum class TimePeriod : std::int32_t { Dawn = 0, Day = 1, Dusk = 2, Night = 3 };

NLOHMANN_JSON_SERIALIZE_ENUM(TimePeriod, {{TimePeriod::Dawn, "Dawn"},
                                          {TimePeriod::Day, "Day"},
                                          {TimePeriod::Dusk, "Dusk"},
                                          {TimePeriod::Night, "Night"}})
