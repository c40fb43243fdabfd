#pragma once
// The volume channels of the settings app, each with its own slider and stored level.
#include <cstdint>
#include "Engine/Core/JsonMacros.h"

enum class SoundType : std::int32_t { Master = 0, Music = 1, Sfx = 2, Ambient = 3, CustomAmbient = 4, Pomodoro = 5 };
NLOHMANN_JSON_SERIALIZE_ENUM(SoundType, {{SoundType::Master, "Master"},
                                         {SoundType::Music, "Music"},
                                         {SoundType::Sfx, "Sfx"},
                                         {SoundType::Ambient, "Ambient"},
                                         {SoundType::CustomAmbient, "CustomAmbient"},
                                         {SoundType::Pomodoro, "Pomodoro"}})
