#pragma once
// One designer entry of the sound player's tables: a value of a sound enumeration and the
// audio event it plays. Scene data writes the value by name ("Select") or by number.
#include <nlohmann/json.hpp>
#include <string>

#include "Scripts/Audio/SoundEnums.h"

template <class TEnum>
struct AudioPlay {
  TEnum SoundName{};
  std::string SoundEvents;  // audio event name

  std::string GetKeyToMap() const { return SoundKey(SoundName); }
};

template <class TEnum>
void from_json(const nlohmann::json& j, AudioPlay<TEnum>& a) {
  const nlohmann::json& v = j.at("SoundName");
  if (v.is_number_integer()) {
    a.SoundName = static_cast<TEnum>(v.get<int>());
  } else if (!ParseSoundValue(v.get<std::string>(), a.SoundName)) {
    throw std::invalid_argument(std::string(SoundEnumTraits<TEnum>::typeName) + " has no value \"" + v.get<std::string>() + "\"");
  }
  a.SoundEvents = j.value("SoundEvents", "");
}
