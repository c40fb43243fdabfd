/*
 * Moves a volume control between memory, the device's stored preferences and JSON data. Load and
 * Save have to build the same three key names, or a saved level would not be found again.
 */
#include "Scripts/Audio/VolumeKey.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "Scripts/Save/DeviceStoreWraper.h"

void VolumeKey::Load() {
  DeviceStoreWraper::LoadBool(NameOfControl + "-isMute", isMute);
  DeviceStoreWraper::LoadInt(NameOfControl + "-volume", volume);
  DeviceStoreWraper::LoadInt(NameOfControl + "-muteValue", muteValue);
  // A hand-edited or damaged preference must not reach a gain outside the slider's range.
  volume = std::clamp(volume, 0, 100);
  muteValue = std::clamp(muteValue, 0, 100);
}

void VolumeKey::Save() const {
  DeviceStoreWraper::SaveBool(NameOfControl + "-isMute", isMute);
  DeviceStoreWraper::SaveInt(NameOfControl + "-volume", volume);
  DeviceStoreWraper::SaveInt(NameOfControl + "-muteValue", muteValue);
}

void from_json(const nlohmann::json& j, VolumeKey& key) {
  // Each field falls back to its present value, so a key missing from the JSON changes nothing.
  key.NameOfControl = j.value("NameOfControl", key.NameOfControl);
  key.isMute = j.value("isMute", key.isMute);
  key.muteValue = j.value("muteValue", key.muteValue);
  key.volume = j.value("volume", key.volume);
}
