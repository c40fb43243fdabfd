#include "Engine/Prefs/Prefs.h"

#include <nlohmann/json.hpp>

#include "Engine/Core/Log.h"
#include "Engine/Core/Paths.h"

namespace zeve {
namespace fs = std::filesystem;
using nlohmann::json;
namespace {

struct Store {
  fs::path file;
  json values = json::object();
  bool loaded = false;
};

Store& S() {
  static Store s;
  return s;
}

fs::path CurrentFile() {
  Store& s = S();
  return s.file.empty() ? Paths::ConfigDir() / "prefs.json" : s.file;
}

json& Values() {
  Store& s = S();
  if (s.loaded) return s.values;
  s.loaded = true;
  s.values = json::object();
  fs::path file = CurrentFile();
  std::string bytes;
  if (!ReadFileBytes(file, bytes)) return s.values;
  json parsed = json::parse(bytes, nullptr, false);
  if (parsed.is_discarded() || !parsed.is_object()) {
    Log::Warning("[Prefs]Stored preferences are damaged, using defaults: " + file.string());
    std::error_code ec;
    fs::path aside = file;
    aside += ".damaged";
    fs::copy_file(file, aside, fs::copy_options::overwrite_existing, ec);
    return s.values;
  }
  s.values = std::move(parsed);
  return s.values;
}

void Persist() {
  std::string error;
  if (!WriteFileAtomic(CurrentFile(), Values().dump(2), &error)) Log::Error("[Prefs]Cannot store preferences: " + error);
}

}  // namespace

bool Prefs::HasKey(const std::string& key) { return Values().contains(key); }

int Prefs::GetInt(const std::string& key, int fallback) {
  const json& v = Values();
  auto it = v.find(key);
  if (it == v.end()) return fallback;
  if (it->is_number_integer()) return it->get<int>();
  if (it->is_number()) return static_cast<int>(it->get<double>());
  if (it->is_boolean()) return it->get<bool>() ? 1 : 0;
  return 0;
}

float Prefs::GetFloat(const std::string& key, float fallback) {
  const json& v = Values();
  auto it = v.find(key);
  if (it == v.end()) return fallback;
  if (it->is_number()) return it->get<float>();
  if (it->is_boolean()) return it->get<bool>() ? 1.0f : 0.0f;
  return 0.0f;
}

std::string Prefs::GetString(const std::string& key, const std::string& fallback) {
  const json& v = Values();
  auto it = v.find(key);
  if (it == v.end()) return fallback;
  if (it->is_string()) return it->get<std::string>();
  return it->dump();
}

void Prefs::SetInt(const std::string& key, int value) {
  Values()[key] = value;
  Persist();
}
void Prefs::SetFloat(const std::string& key, float value) {
  Values()[key] = value;
  Persist();
}
void Prefs::SetString(const std::string& key, const std::string& value) {
  Values()[key] = value;
  Persist();
}
void Prefs::DeleteAll() {
  Values() = json::object();
  Persist();
}

void Prefs::SetFile(const fs::path& file) {
  S().file = file;
  S().loaded = false;
}
fs::path Prefs::File() { return CurrentFile(); }
void Prefs::Reload() { S().loaded = false; }

}  // namespace zeve
