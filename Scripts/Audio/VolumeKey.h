#pragma once
// One volume control: the game parameter it drives and the stem of its stored preferences
// (NameOfControl + "-isMute", "-volume", "-muteValue"), with its current level.
#include <nlohmann/json_fwd.hpp>
#include <string>

class VolumeKey {
 public:
  std::string NameOfControl;  // designer data
  bool isMute = false;
  int muteValue = 0;  // the level to restore when unmuting
  int volume = 75;    // 0 to 100

  VolumeKey() = default;
  explicit VolumeKey(std::string nameOfControl) : NameOfControl(std::move(nameOfControl)) {}
  virtual ~VolumeKey() = default;

  bool CheckIsLimit() const { return volume == 0 || volume == 100; }
  // Reads and writes the three stored preferences.
  void Load();
  void Save() const;
};

void from_json(const nlohmann::json& j, VolumeKey& key);
