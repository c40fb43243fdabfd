#pragma once
// The café's season. Designer data names it ("Winter") or numbers it (3).
#include <nlohmann/json_fwd.hpp>

enum class Season : int { Fall = 0, Rainy = 1, Summer = 2, Winter = 3 };

const char* SeasonName(Season season);  // "Fall", "Rainy", "Summer", "Winter"; "" for others
void from_json(const nlohmann::json& j, Season& season);
