#pragma once
// A volume control of an ambience layer: its bank is loaded and its loop plays only while
// its level is above 0.
#include <string>

#include "Scripts/Audio/VolumeKey.h"

class AmbientVolumeKey : public VolumeKey {
 public:
  std::string soundBank;  // its events are "Play_" and "Stop_" followed by this name
  bool isLoaded = false;

  AmbientVolumeKey() = default;
  // Designer default: a layer starts silent until the player raises it.
  AmbientVolumeKey(std::string nameOfControl, std::string bank, int level = 0)
      : VolumeKey(std::move(nameOfControl)), soundBank(std::move(bank)) {
    volume = level;
  }
};

// A template on the JSON type, so that only units that read one need the whole JSON library.
template <class BasicJsonType>
void from_json(const BasicJsonType& j, AmbientVolumeKey& key) {
  from_json(j, static_cast<VolumeKey&>(key));
  key.soundBank = j.value("soundBank", key.soundBank);
}
