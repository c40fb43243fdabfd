#pragma once
// One designer entry of the sound player's tables: a value of a sound enumeration and the
// audio event it plays. Scene data writes the value by name ("Select") or by number.
#include <nlohmann/json_fwd.hpp>
#include <stdexcept>
#include <string>

#include "Scripts/Audio/SoundEnums.h"

template <class TEnum>
struct AudioPlay {
  TEnum SoundName{};
  std::string SoundEvents;  // audio event name

  std::string GetKeyToMap() const { return SoundKey(SoundName); }
};

// A template on the JSON type, so that only units that read one need the whole JSON library.
template <class BasicJsonType, class TEnum>
void from_json(const BasicJsonType& j, AudioPlay<TEnum>& a) {
  const BasicJsonType& v = j.at("SoundName");
  if (v.is_number_integer()) {
    a.SoundName = static_cast<TEnum>(v.template get<int>());
  } else if (!ParseSoundValue(v.template get<std::string>(), a.SoundName)) {
    throw std::invalid_argument(std::string(SoundEnumTraits<TEnum>::typeName) + " has no value \"" + v.template get<std::string>() + "\"");
  }
  a.SoundEvents = j.value("SoundEvents", "");
}
