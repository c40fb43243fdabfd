#include "Scripts/Save/DeviceStoreWraper.h"

#include "Engine/Prefs/Prefs.h"

using zeve::Prefs;

void DeviceStoreWraper::SaveBool(const std::string& key, bool saveBool) { Prefs::SetInt(key, saveBool ? 1 : 0); }
void DeviceStoreWraper::LoadBool(const std::string& key, bool& loadBool) {
  if (Prefs::HasKey(key)) loadBool = Prefs::GetInt(key, loadBool ? 1 : 0) != 0;
}
void DeviceStoreWraper::SaveInt(const std::string& key, int saveValue) { Prefs::SetInt(key, saveValue); }
void DeviceStoreWraper::LoadInt(const std::string& key, int& saveValue) {
  if (Prefs::HasKey(key)) saveValue = Prefs::GetInt(key, saveValue);
}
void DeviceStoreWraper::SaveFloat(const std::string& key, float saveValue) { Prefs::SetFloat(key, saveValue); }
void DeviceStoreWraper::LoadFloat(const std::string& key, float& saveValue) {
  if (Prefs::HasKey(key)) saveValue = Prefs::GetFloat(key, saveValue);
}
void DeviceStoreWraper::SaveString(const std::string& key, const std::string& saveValue) { Prefs::SetString(key, saveValue); }
void DeviceStoreWraper::LoadString(const std::string& key, std::string& saveValue) {
  if (Prefs::HasKey(key)) saveValue = Prefs::GetString(key);
}
