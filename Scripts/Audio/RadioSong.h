#pragma once
// One song of the radio: an audio event in its own bank.
#include <nlohmann/json.hpp>
#include <string>

struct RadioSong {
  std::string songEvent;
  std::string soundBank;
  int songIndex = 0;   // its place in its station, filled when the radio starts
  int radioIndex = 0;  // its station's place in the radio, likewise
  std::string songName;
  int songLength = 0;  // seconds, designer data for the radio app; the radio itself asks the engine
};

inline void from_json(const nlohmann::json& j, RadioSong& s) {
  s.songEvent = j.value("songEvent", "");
  s.soundBank = j.value("soundBank", "");
  s.songName = j.value("songName", "");
  s.songLength = j.value("songLength", 0);
}
