/*
 * Gives each radio station a fixed number and a JSON name; a name that matches none of them reads
 * as Jazz, the first pair.
 */
#pragma once
#include <cstdint>
#include "Engine/Core/JsonMacros.h"

enum class RadioStation : std::int32_t { Jazz = 0, Lofi = 1, House = 2, CozyZeve = 3 };
NLOHMANN_JSON_SERIALIZE_ENUM(RadioStation, {{RadioStation::Jazz, "Jazz"},
                                            {RadioStation::Lofi, "Lofi"},
                                            {RadioStation::House, "House"},
                                            {RadioStation::CozyZeve, "CozyZeve"}})
