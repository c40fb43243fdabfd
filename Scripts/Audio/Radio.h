/*
 * Reads one station and its songs from JSON, keeping Jazz and an empty list for absent fields.
 */
#pragma once
// A station of the radio with its songs.
#include <nlohmann/json.hpp>
#include <vector>

#include "Scripts/Audio/RadioSong.h"
#include "Scripts/Audio/RadioStation.h"

struct Radio {
  RadioStation station = RadioStation::Jazz;
  std::vector<RadioSong> radioSongs;
};

inline void from_json(const nlohmann::json& j, Radio& r) {
  if (j.contains("station")) {
    const auto& s = j["station"];
    // The enum's JSON reader matches names only, so a number such as 2 is cast here to House.
    r.station = s.is_number_integer() ? static_cast<RadioStation>(s.get<int>()) : s.get<RadioStation>();
  }
  r.radioSongs = j.value("radioSongs", std::vector<RadioSong>{});
}
