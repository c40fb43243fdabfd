/*
 * Keeps one JSON object in memory and moves it to and from the preferences file. Reads and changes
 * go through Values(), which loads the file on first use. Changes then go through Persist(), which
 * writes at once or, while a hold is open, only marks the store dirty for the last release or a
 * Flush to write.
 */
#include "Engine/Prefs/Prefs.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>

#include "Engine/Core/EngineState.h"
#include "Engine/Core/JsonRead.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Paths.h"

namespace zeve {
namespace fs = std::filesystem;
using nlohmann::json;
namespace {

struct Store {
  fs::path file;
  json values = json::object();
  bool loaded = false;  // read again from the file on next use
  int holds = 0;        // frames (nested) holding writes
  bool dirty = false;   // changes not yet written
  long writes = 0;
  void Reset() { *this = Store(); }
};

Store& S() { return EngineState::Of<Store>(); }

fs::path CurrentFile() {
  Store& s = S();
  return s.file.empty() ? Paths::ConfigDir() / "prefs.json" : s.file;
}

// Preferences are a few hundred bytes; anything much larger is not ours.
constexpr std::size_t kMaxPrefsBytes = std::size_t{1} << 20;

json& Values() {
  Store& s = S();
  if (s.loaded) return s.values;
  // Set before reading, so a missing or unreadable file is tried once and not again on every
  // access.
  s.loaded = true;
  s.values = json::object();
  const fs::path file = CurrentFile();
  std::error_code ec;
  // An absent file gives no warning. symlink_status does not follow links, so a link without a
  // target is not taken for an absent file and goes on to the read.
  if (fs::symlink_status(file, ec).type() == fs::file_type::not_found) return s.values;
  std::string bytes, why;
  if (!ReadFileBytes(file, bytes, kMaxPrefsBytes, &why)) {
    Log::Warning("[Prefs]Stored preferences cannot be read, using defaults: " + why);
    return s.values;
  }
  json parsed;
  if (!ParseJson(bytes, parsed, &why) || !parsed.is_object()) {
    Log::Warning("[Prefs]Stored preferences are damaged, using defaults: " + file.string() + (why.empty() ? "" : " (" + why + ")"));
    std::string error;
    // The next write goes to the same path and would replace the damaged content, so it is set
    // aside first.
    if (!KeepFileAside(file, "damaged", nullptr, &error)) Log::Error("[Prefs]Cannot keep the damaged preferences aside: " + error);
    return s.values;
  }
  s.values = std::move(parsed);
  return s.values;
}

void WarnOutOfRange(const std::string& key, const json& value, const char* type) {
  Log::Warning("[Prefs]The stored " + key + " (" + value.dump() + ") does not fit " + type + "; using the default");
}

void WriteNow() {
  Store& s = S();
  s.dirty = false;
  // Counts attempts, failed ones included.
  ++s.writes;
  std::string error;
  if (!WriteFileAtomic(CurrentFile(), Values().dump(2), &error)) Log::Error("[Prefs]Cannot store preferences: " + error);
}

void Persist() {
  Store& s = S();
  if (s.holds > 0) {
    s.dirty = true;
    return;
  }
  WriteNow();
}

}  // namespace

bool Prefs::HasKey(const std::string& key) { return Values().contains(key); }

int Prefs::GetInt(const std::string& key, int fallback) {
  const json& v = Values();
  auto it = v.find(key);
  if (it == v.end()) return fallback;
  constexpr int lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
  // The library counts an unsigned number as an integer too, so this test comes first: read as
  // int64, a value above that range would turn negative.
  if (it->is_number_unsigned()) {
    if (it->get<std::uint64_t>() > static_cast<std::uint64_t>(hi)) return WarnOutOfRange(key, *it, "an int"), fallback;
    return static_cast<int>(it->get<std::uint64_t>());
  }
  if (it->is_number_integer()) {
    const std::int64_t n = it->get<std::int64_t>();
    if (n < lo || n > hi) return WarnOutOfRange(key, *it, "an int"), fallback;
    return static_cast<int>(n);
  }
  // Both limits are exact in a double and are themselves excluded: 2147483647.9 gives 2147483647,
  // 2147483648.0 gives the fallback. The negated form also refuses NaN.
  if (it->is_number()) {
    const double d = it->get<double>();
    // Truncated toward zero as a cast would, once it is known to fit.
    if (!(d > static_cast<double>(lo) - 1.0 && d < static_cast<double>(hi) + 1.0))
      return WarnOutOfRange(key, *it, "an int"), fallback;
    return static_cast<int>(d);
  }
  if (it->is_boolean()) return it->get<bool>() ? 1 : 0;
  // Strings, null, lists and objects end here: the key exists, so the fallback does not apply.
  return 0;
}

float Prefs::GetFloat(const std::string& key, float fallback) {
  const json& v = Values();
  auto it = v.find(key);
  if (it == v.end()) return fallback;
  if (it->is_number()) {
    const double d = it->get<double>();
    if (!std::isfinite(d) || std::fabs(d) > static_cast<double>(std::numeric_limits<float>::max()))
      return WarnOutOfRange(key, *it, "a float"), fallback;
    return static_cast<float>(d);
  }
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
  // Going through Values() marks the store as loaded, so the old file is not read back over the
  // empty object.
  Values() = json::object();
  Persist();
}

void Prefs::SetFile(const fs::path& file) {
  // Has to come first: after the path changes, held changes would land in the new file, and after
  // loaded is cleared they would be replaced by a fresh read.
  Flush();
  S().file = file;
  S().loaded = false;
}
fs::path Prefs::File() { return CurrentFile(); }
void Prefs::Reload() {
  Flush();
  S().loaded = false;
}

void Prefs::HoldWrites() { ++S().holds; }
void Prefs::ReleaseWrites() {
  Store& s = S();
  // With two nested holds the first release only counts down to 1; the second reaches 0 and writes
  // if something changed. A release without a hold is ignored, so the count never goes below 0.
  if (s.holds > 0 && --s.holds == 0 && s.dirty) WriteNow();
}
void Prefs::Flush() {
  if (S().dirty) WriteNow();
}
long Prefs::WriteCount() { return S().writes; }

}  // namespace zeve
