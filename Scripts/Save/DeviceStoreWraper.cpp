/*
 * Reads and writes single preference values by key through the engine's Prefs. Bools are kept as
 * the integers 1 and 0. Each load first asks whether the key exists, and the number loads without
 * bounds pass their type's full range to the bounded ones, so the checks for a type sit in one
 * place.
 */
#include "Scripts/Save/DeviceStoreWraper.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Engine/Core/Log.h"
#include "Engine/Prefs/Prefs.h"

using zeve::Prefs;

void DeviceStoreWraper::SaveBool(const std::string& key, bool saveBool) { Prefs::SetInt(key, saveBool ? 1 : 0); }
void DeviceStoreWraper::LoadBool(const std::string& key, bool& loadBool) {
  if (Prefs::HasKey(key)) loadBool = Prefs::GetInt(key, loadBool ? 1 : 0) != 0;
}
void DeviceStoreWraper::SaveInt(const std::string& key, int saveValue) { Prefs::SetInt(key, saveValue); }
void DeviceStoreWraper::LoadInt(const std::string& key, int& saveValue) {
  LoadInt(key, saveValue, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
}
// min must not exceed max, as std::clamp requires. With a range of 0 to 100, a stored 120 loads as
// 100 with a warning; the stored entry itself is not rewritten.
void DeviceStoreWraper::LoadInt(const std::string& key, int& saveValue, int min, int max) {
  if (!Prefs::HasKey(key)) return;
  const int stored = Prefs::GetInt(key, saveValue);
  saveValue = std::clamp(stored, min, max);
  if (saveValue != stored)
    zeve::Log::Warning("[DeviceStoreWraper]The stored " + key + " " + std::to_string(stored) + " is out of range; using " +
                       std::to_string(saveValue));
}
void DeviceStoreWraper::SaveFloat(const std::string& key, float saveValue) { Prefs::SetFloat(key, saveValue); }
void DeviceStoreWraper::LoadFloat(const std::string& key, float& saveValue) {
  // lowest() is the most negative float; min() is the smallest positive normal one and would clamp
  // negative values away.
  LoadFloat(key, saveValue, std::numeric_limits<float>::lowest(), std::numeric_limits<float>::max());
}
void DeviceStoreWraper::LoadFloat(const std::string& key, float& saveValue, float min, float max) {
  if (!Prefs::HasKey(key)) return;
  const float stored = Prefs::GetFloat(key, saveValue);
  // Tested before the clamp, because NaN would pass through std::clamp unchanged and infinity
  // would turn into an ordinary bound.
  if (!std::isfinite(stored)) {
    zeve::Log::Warning("[DeviceStoreWraper]The stored " + key + " is not a number; using " + std::to_string(saveValue));
    return;
  }
  saveValue = std::clamp(stored, min, max);
  if (saveValue != stored)
    zeve::Log::Warning("[DeviceStoreWraper]The stored " + key + " " + std::to_string(stored) + " is out of range; using " +
                       std::to_string(saveValue));
}
void DeviceStoreWraper::SaveString(const std::string& key, const std::string& saveValue) { Prefs::SetString(key, saveValue); }
void DeviceStoreWraper::LoadString(const std::string& key, std::string& saveValue) {
  if (Prefs::HasKey(key)) saveValue = Prefs::GetString(key);
}
