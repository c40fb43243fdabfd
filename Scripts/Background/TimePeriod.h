#pragma once
// The time of day the backdrop shows. Designer data names it ("Night") or numbers it (3).
#include <nlohmann/json_fwd.hpp>

enum class TimePeriod : int { Dawn = 0, Day = 1, Dusk = 2, Night = 3 };

const char* TimePeriodName(TimePeriod period);  // "Dawn", "Day", "Dusk", "Night"; "" for others
void from_json(const nlohmann::json& j, TimePeriod& period);
