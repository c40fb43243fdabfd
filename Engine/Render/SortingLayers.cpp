/*
 * Turns layer names into drawing indices, using state held in EngineState. Every query first goes
 * through EnsureLoaded, which reads the settings file if nothing has filled the state yet. Load
 * and Set both end in Apply, which rebuilds the names and their index together and marks them
 * loaded, so a failed read is not tried again by each query. An index is a position in the current
 * list, so one kept by a caller may mean another layer after a later Load or Set.
 */
#include "Engine/Render/SortingLayers.h"

#include <nlohmann/json.hpp>
#include <set>
#include <unordered_map>

#include "Engine/Core/EngineState.h"
#include "Engine/Core/JsonRead.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Paths.h"

namespace zeve {
namespace {

// Used when the settings file is missing; matches the shipped file.
const char* const kBuiltIn[] = {
    "BackgroundSky", "BackgroundRear", "BackgroundFront", "BackgroundLand", "BackgroundWeather", "Default",
    "FunitureWall",  "Funiture1",      "Character1",      "FrontFurniture1", "Funiture2",        "Character2",
    "FrontFurniture2", "Funiture3",    "Character3",      "FrontFurniture3", "Funiture4",        "Character4",
    "FrontFurniture4", "WeatherFilter", "Effect",         "UI"};

struct State {
  bool loaded = false;
  std::vector<std::string> names;
  std::unordered_map<std::string, int> index;
  std::set<std::string, std::less<>> warned;
  int defaultIndex = 0;
  int firstUnlit = 0;
  void Reset() { *this = State(); }  // the next use reads the file again
};

State& S() { return EngineState::Of<State>(); }

// A repeated name keeps its first position. Names A, B, A with unlitFrom B give A 0, B 1 and an
// added Default 2, and firstUnlit is 1.
void Apply(std::vector<std::string> names, const std::string& unlitFrom) {
  State& s = S();
  s.names.clear();
  s.index.clear();
  for (auto& n : names)
    if (!s.index.count(n)) {
      s.index[n] = static_cast<int>(s.names.size());
      s.names.push_back(n);
    }
  // IndexOf falls back to Default, so it has to exist. Added here it comes after every listed
  // layer, and is unlit whenever unlitFrom names one.
  if (!s.index.count("Default")) {
    s.index["Default"] = static_cast<int>(s.names.size());
    s.names.push_back("Default");
  }
  s.defaultIndex = s.index["Default"];
  auto it = s.index.find(unlitFrom);
  // When unlitFrom names no layer this is one past the last index, so every layer counts as lit.
  s.firstUnlit = it == s.index.end() ? static_cast<int>(s.names.size()) : it->second;
  s.loaded = true;
}

void ApplyBuiltIn() { Apply(std::vector<std::string>(std::begin(kBuiltIn), std::end(kBuiltIn)), "Effect"); }

void EnsureLoaded() {
  if (!S().loaded) SortingLayers::Load(Paths::DataPath("Settings/SortingLayers.json"));
}

}  // namespace

bool SortingLayers::Load(const std::filesystem::path& file) {
  std::string bytes;
  if (!ReadFileBytes(file, bytes)) {
    Log::Error("Sorting layers not found at " + file.string() + "; using the built-in order");
    ApplyBuiltIn();
    return false;
  }
  nlohmann::json doc;
  std::string why;
  const bool parsed = ParseJson(bytes, doc, &why);
  // Only an object is searched; the test below checks is_object before it looks through the
  // iterator.
  auto layers = doc.is_object() ? doc.find("layers") : doc.end();
  if (!parsed || !doc.is_object() || layers == doc.end() || !layers->is_array()) {
    Log::Error("Sorting layers in " + file.string() + " need {\"layers\": [names...]}" +
               (why.empty() ? "" : " (" + why + ")") + "; using the built-in order");
    ApplyBuiltIn();
    return false;
  }
  std::vector<std::string> names;
  for (auto& n : *layers)
    if (n.is_string()) names.push_back(n.get<std::string>());
  std::string unlit;
  if (auto u = doc.find("unlitFrom"); u != doc.end() && u->is_string()) unlit = u->get<std::string>();
  Apply(std::move(names), unlit);
  return true;
}

// Apply marks the state loaded, so a Set before the first query keeps the file from being read.
void SortingLayers::Set(std::vector<std::string> names, const std::string& unlitFrom) { Apply(std::move(names), unlitFrom); }


int SortingLayers::IndexOf(std::string_view name) {
  EnsureLoaded();
  State& s = S();
  if (auto it = s.index.find(std::string(name)); it != s.index.end()) return it->second;
  // Apply leaves this set alone, so a name is reported once until Reset, even when the layers are
  // loaded again.
  if (!s.warned.count(name)) {
    s.warned.insert(std::string(name));
    Log::Warning("Unknown sorting layer '" + std::string(name) + "'; drawing it in Default (add it to " +
                 "Data/Settings/SortingLayers.json)");
  }
  return s.defaultIndex;
}

bool SortingLayers::Has(std::string_view name) {
  EnsureLoaded();
  return S().index.count(std::string(name)) > 0;
}

const std::vector<std::string>& SortingLayers::Names() {
  EnsureLoaded();
  return S().names;
}

int SortingLayers::FirstUnlitIndex() {
  EnsureLoaded();
  return S().firstUnlit;
}

}  // namespace zeve
