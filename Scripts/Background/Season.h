#pragma once
// The café's season; the backdrop's pictures, weather and ambience follow it.
#include <cstdint>
#include <nlohmann/json.hpp>

enum class Season : std::int32_t { Fall = 0, Rainy = 1, Summer = 2, Winter = 3 };

NLOHMANN_JSON_SERIALIZE_ENUM(Season, {{Season::Fall, "Fall"},
                                      {Season::Rainy, "Rainy"},
                                      {Season::Summer, "Summer"},
                                      {Season::Winter, "Winter"}})
