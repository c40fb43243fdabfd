#pragma once
// The game's only door to the device's stored preferences. Loads leave the caller's value
// unchanged when the key was never stored, or holds a number too large for the type (with a
// warning), so callers set their default first. The file is outside input: a number is brought
// into its range when it is read (a float that is not finite keeps the default), with a warning.
#include <string>

class DeviceStoreWraper {
 public:
  static void SaveBool(const std::string& key, bool saveBool);
  static void LoadBool(const std::string& key, bool& loadBool);
  static void SaveInt(const std::string& key, int saveValue);
  static void LoadInt(const std::string& key, int& saveValue);
  static void LoadInt(const std::string& key, int& saveValue, int min, int max);
  static void SaveFloat(const std::string& key, float saveValue);
  static void LoadFloat(const std::string& key, float& saveValue);
  static void LoadFloat(const std::string& key, float& saveValue, float min, float max);
  static void SaveString(const std::string& key, const std::string& saveValue);
  static void LoadString(const std::string& key, std::string& saveValue);
};
