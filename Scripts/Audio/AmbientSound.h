/*
 * Gives each ambience layer a fixed number for code and a name for JSON.
 */
#pragma once
// The custom ambience layers the player mixes, each with its own level and sound bank.
#include <cstdint>
#include "Engine/Core/JsonMacros.h"

enum class AmbientSound : std::int32_t { Rain = 0, Sea = 1, Wind = 2, Bird = 3, Cricket = 4, Fireplace = 5, Keyboard = 6, Waterfall = 7 };
// Values are written by name, so Wind becomes "Wind" and not 2. Reading compares with these names,
// and a value that matches none of them becomes the first pair, Rain.
NLOHMANN_JSON_SERIALIZE_ENUM(AmbientSound, {{AmbientSound::Rain, "Rain"},
                                            {AmbientSound::Sea, "Sea"},
                                            {AmbientSound::Wind, "Wind"},
                                            {AmbientSound::Bird, "Bird"},
                                            {AmbientSound::Cricket, "Cricket"},
                                            {AmbientSound::Fireplace, "Fireplace"},
                                            {AmbientSound::Keyboard, "Keyboard"},
                                            {AmbientSound::Waterfall, "Waterfall"}})
