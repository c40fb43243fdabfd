/*
 * Turns the audio project's JSON into tables that are looked up by name. Both loaders follow one
 * path: ReadProject fills buses, parameters, states and switches, the bank texts add banks and
 * their events, and Validate runs last because names may point to things read later. Helpers throw
 * on a bad value, and the loop around a single bus, parameter, event or bank catches it, logs it
 * and goes on with the next. When a bus, bank or event is defined twice, the first definition is
 * kept. The Find methods hand out pointers into these tables.
 */
#include "Engine/Audio/AudioProject.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>

#include "Engine/Audio/AudioJson.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Paths.h"

namespace zeve {

using nlohmann::json;

namespace {

// Accepts one name or a list: "a" gives {a}, and ["a", 3, "b"] gives {a, b}, since entries that
// are not strings are dropped. Any other type gives an empty list, not an error. The allowed
// values of states and switches are read through it too.
std::vector<std::string> ClipList(const json& j) {
  std::vector<std::string> out;
  if (j.is_string()) out.push_back(j.get<std::string>());
  if (j.is_array())
    for (const json& c : j)
      if (c.is_string()) out.push_back(c.get<std::string>());
  return out;
}

// An unknown word comes back as Play with ok false, so the caller must look at ok before using the
// result.
AudioEventDef::Action ParseAction(const std::string& s, bool& ok) {
  ok = true;
  if (s == "play") return AudioEventDef::Action::Play;
  if (s == "stop") return AudioEventDef::Action::Stop;
  if (s == "pause") return AudioEventDef::Action::Pause;
  if (s == "resume") return AudioEventDef::Action::Resume;
  ok = false;
  return AudioEventDef::Action::Play;
}

// Shared by "switch" and "state"; selectorIsState later tells Validate in which of the two tables
// to look up the group. A case may be a single clip or a list.
void ReadSelector(const json& j, bool isState, AudioEventContent& c) {
  c.selectorIsState = isState;
  c.selectorGroup = j.value("group", "");
  if (j.contains("cases") && j["cases"].is_object())
    for (auto& [k, v] : j["cases"].items()) c.cases[k] = ClipList(v);
  if (j.contains("default")) c.defaultCase = ClipList(j["default"]);
}

// Throws on malformed JSON values; the caller logs and skips the event.
AudioEventDef ReadEvent(const std::string& name, const json& defaults, const json& body) {
  // The bank's defaults are the base, and the event's own keys replace them whole, without merging
  // nested values. With defaults {"bus": "sfx", "volume": 0.5}, the body {"volume": 0.8} gives bus
  // sfx at 0.8, and the body "hit" gives clip hit on sfx at 0.5.
  json j = defaults.is_object() ? defaults : json::object();
  if (body.is_string() || body.is_array())
    j["clips"] = body;
  else if (body.is_object())
    for (auto& [k, v] : body.items()) j[k] = v;
  else
    throw std::runtime_error("an event is a clip name, a list of clips or an object");

  AudioEventDef e;
  e.name = name;
  bool ok = true;
  // value() falls back only when the key is missing. A value it cannot convert throws, here and
  // below, and ReadBankObject then skips this event alone.
  e.action = ParseAction(j.value("action", "play"), ok);
  if (!ok) throw std::runtime_error("unknown action \"" + j.value("action", "") + "\"");
  e.bus = j.value("bus", "");
  if (j.contains("clips")) e.content.clips = ClipList(j["clips"]);
  if (j.contains("random")) e.content.random = ClipList(j["random"]);
  if (j.contains("switch")) ReadSelector(j["switch"], false, e.content);
  if (j.contains("state")) ReadSelector(j["state"], true, e.content);
  e.loop = j.value("loop", false);
  e.volume = j.value("volume", 1.0f);
  e.pitch = j.value("pitch", 0.0f);
  e.pitchJitter = j.value("pitchJitter", 0.0f);
  e.fadeInMs = j.value("fadeInMs", 0);
  e.target = j.value("target", "");
  e.fadeOutMs = j.value("fadeOutMs", 0);
  e.allEmitters = j.value("allEmitters", false);
  return e;
}

// Throws when the target is incomplete; the catch in ReadProject then drops the whole parameter,
// not just this target. "bus" wins when both keys are present.
AudioParameterTarget ReadTarget(const json& j) {
  AudioParameterTarget t;
  if (j.contains("bus")) {
    t.kind = AudioParameterTarget::Kind::BusGain;
    t.name = j["bus"].get<std::string>();
  } else if (j.contains("event")) {
    t.name = j["event"].get<std::string>();
    const std::string prop = j.value("property", "gain");
    if (prop == "gain")
      t.kind = AudioParameterTarget::Kind::EventGain;
    else if (prop == "pitch")
      t.kind = AudioParameterTarget::Kind::EventPitch;
    else
      throw std::runtime_error("unknown property \"" + prop + "\"");
  } else {
    throw std::runtime_error("a target names a bus or an event");
  }
  for (const json& p : j.at("map")) t.map.emplace_back(p.at(0).get<float>(), p.at(1).get<float>());
  if (t.map.empty()) throw std::runtime_error("empty map");
  // Puts the points in the ascending order the map promises, however they were written: [[100, 0],
  // [0, -6]] becomes (0, -6), (100, 0).
  std::sort(t.map.begin(), t.map.end());
  return t;
}

}  // namespace

bool AudioProject::ReadProject(const std::string& text, const std::string& where) {
  json j;
  if (!AudioJson::ParseObject(text, where, j)) return false;
  if (auto rate = j.find("sampleRate"); rate != j.end()) {
    // The range is checked in 64 bits before narrowing to int, so a huge number cannot wrap into
    // it. 44100.0 is refused, because the parser stores it as floating point.
    if (rate->is_number_integer() && rate->get<std::int64_t>() >= 8000 && rate->get<std::int64_t>() <= 192000)
      sampleRate = rate->get<int>();
    else
      Log::Error("Audio: " + where + ": \"sampleRate\" must be a whole number of samples a second; kept " +
                 std::to_string(sampleRate));
  }
  if (auto mb = j.find("songCacheMegabytes"); mb != j.end()) {
    // Accepts 0 to 1048576 (1 << 20); 0 is a legal setting.
    if (mb->is_number_integer() && mb->get<std::int64_t>() >= 0 && mb->get<std::int64_t>() <= 1 << 20)
      songCacheMegabytes = mb->get<int>();
    else
      Log::Error("Audio: " + where + ": \"songCacheMegabytes\" must be a whole number of megabytes; kept " +
                 std::to_string(songCacheMegabytes));
  }
  for (const json& b : j.value("buses", json::array())) {
    try {
      buses.push_back({b.at("name").get<std::string>(), b.value("parent", ""), b.value("volume", 1.0f)});
    } catch (const std::exception& e) {
      Log::Error("Audio: " + where + ": skipped a bus: " + e.what());
    }
  }
  for (const json& p : j.value("parameters", json::array())) {
    try {
      AudioParameterDef d;
      d.name = p.at("name").get<std::string>();
      d.min = p.value("min", 0.0f);
      d.max = p.value("max", 100.0f);
      // A missing default becomes min, and one outside the range is pulled in: with 0 to 100, 150
      // becomes 100.
      d.defaultValue = std::clamp(p.value("default", d.min), d.min, d.max);
      for (const json& t : p.value("targets", json::array())) d.targets.push_back(ReadTarget(t));
      // Added only after all its targets were read, so a throw leaves no half-filled parameter
      // behind.
      parameters.push_back(std::move(d));
    } catch (const std::exception& e) {
      Log::Error("Audio: " + where + ": skipped a parameter: " + e.what());
    }
  }
  // Both tables have the same shape, so one loop reads them. A key that is missing or not an
  // object leaves its table as it was.
  for (const char* key : {"states", "switches"}) {
    auto& groups = std::string(key) == "states" ? states : switches;
    if (!j.contains(key) || !j[key].is_object()) continue;
    for (auto& [group, values] : j[key].items()) groups[group] = ClipList(values);
  }
  return true;
}

void AudioProject::ReadBank(const std::string& text, const std::string& where) {
  json j;
  if (!AudioJson::ParseObject(text, "bank file " + where, j)) return;
  // A wrongly typed value costs its bank, never the other banks or the game.
  auto readOne = [&](const json& b) {
    try {
      ReadBankObject(b, where);
    } catch (const std::exception& e) {
      Log::Error("Audio: bank file " + where + ": skipped a bank: " + e.what());
    }
  };
  // When "banks" is present, a name or events beside it at the top level are not read.
  if (j.contains("banks")) {  // a file may hold several small banks
    for (const json& b : j["banks"]) readOne(b);
    return;
  }
  readOne(j);
}

// The name checks come before any event is read, so a refused bank leaves none of its events in
// the table.
void AudioProject::ReadBankObject(const json& j, const std::string& where) {
  AudioBankDef bank;
  bank.name = j.is_object() ? j.value("name", "") : "";
  if (bank.name.empty()) {
    Log::Error("Audio: bank file " + where + " has no \"name\"; skipped");
    return;
  }
  if (FindBank(bank.name)) {
    Log::Error("Audio: bank \"" + bank.name + "\" is defined twice (" + where + "); the second is skipped");
    return;
  }
  // This throws on a wrong type, so it must stay ahead of the events: the bank itself is added
  // last, and events registered before a throw would name a bank that does not exist.
  bank.loadAtStart = j.value("loadAtStart", false);
  const json defaults = j.value("defaults", json::object());
  if (j.contains("events") && j["events"].is_object()) {
    for (auto& [name, body] : j["events"].items()) {
      // Event names are shared by all banks, because FindEvent looks them up without a bank.
      if (events.count(name)) {
        Log::Error("Audio: event \"" + name + "\" is defined twice (bank " + bank.name + "); the second is skipped");
        continue;
      }
      try {
        // ReadEvent may throw, so it runs before both insertions; that keeps the bank's list and
        // the events table in step.
        AudioEventDef e = ReadEvent(name, defaults, body);
        e.bank = bank.name;
        bank.events.push_back(name);
        events.emplace(name, std::move(e));
      } catch (const std::exception& ex) {
        Log::Error("Audio: bank " + bank.name + ": skipped event \"" + name + "\": " + ex.what());
      }
    }
  }
  banks.push_back(std::move(bank));
}

// Needs all banks read, so that an event may act on one from a later bank. What has a fallback is
// repaired: an unknown bus or parent becomes the root, and a parameter loses the bad target. An
// unknown action target or selector group is only logged, and the event stays in the table.
void AudioProject::Validate() {
  std::set<std::string> seen;
  // erase returns the element after the removed one, so the iterator is advanced only in the other
  // branch.
  for (auto it = buses.begin(); it != buses.end();) {
    if (!seen.insert(it->name).second) {
      Log::Error("Audio: bus \"" + it->name + "\" is defined twice; the second is skipped");
      it = buses.erase(it);
    } else {
      ++it;
    }
  }
  for (AudioBusDef& b : buses)
    if (!b.parent.empty() && !FindBus(b.parent)) {
      Log::Error("Audio: bus \"" + b.name + "\" names an unknown parent \"" + b.parent + "\"; it hangs from the root");
      b.parent.clear();
    }
  for (auto& [name, e] : events) {
    if (!e.bus.empty() && !FindBus(e.bus)) {
      Log::Error("Audio: event \"" + name + "\" names an unknown bus \"" + e.bus + "\"; it plays on the root");
      e.bus.clear();
    }
    if (e.action != AudioEventDef::Action::Play && !events.count(e.target))
      Log::Error("Audio: event \"" + name + "\" acts on an unknown event \"" + e.target + "\"");
    const auto& c = e.content;
    if (!c.selectorGroup.empty() && !(c.selectorIsState ? states : switches).count(c.selectorGroup))
      Log::Error("Audio: event \"" + name + "\" is chosen by an unknown " + (c.selectorIsState ? "state" : "switch") +
                 " group \"" + c.selectorGroup + "\"");
  }
  // A parameter that loses all its targets stays in the list, so FindParameter still finds it.
  for (AudioParameterDef& p : parameters)
    std::erase_if(p.targets, [&](const AudioParameterTarget& t) {
      const bool known = t.kind == AudioParameterTarget::Kind::BusGain ? FindBus(t.name) != nullptr : events.count(t.name) > 0;
      if (!known) Log::Error("Audio: parameter \"" + p.name + "\" moves an unknown bus or event \"" + t.name + "\"");
      return !known;
    });
}

bool AudioProject::LoadFolder(const std::filesystem::path& folder) {
  std::string text;
  if (!ReadFileBytes(folder / "Project.json", text)) {
    Log::Error("Audio: cannot open " + (folder / "Project.json").string());
    return false;
  }
  if (!ReadProject(text, "Project.json")) return false;
  std::vector<std::filesystem::path> files;
  // With an error code passed in, a Banks folder that is missing gives an empty listing instead of
  // an exception.
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(folder / "Banks", ec))
    if (entry.path().extension() == ".json") files.push_back(entry.path());
  // Directory order is unspecified. Sorting fixes which of two equal bank or event names counts as
  // the first, and so is kept.
  std::sort(files.begin(), files.end());
  for (const auto& f : files) {
    if (!ReadFileBytes(f, text)) {
      Log::Error("Audio: cannot open bank file " + f.string());
      continue;
    }
    ReadBank(text, f.filename().string());
  }
  Validate();
  return true;
}

// Texts are read in the order given, and the log names them by index, starting with "bank text 0".
bool AudioProject::LoadTexts(const std::string& projectJson, const std::vector<std::string>& bankJsons) {
  if (!ReadProject(projectJson, "project text")) return false;
  for (size_t i = 0; i < bankJsons.size(); ++i) ReadBank(bankJsons[i], "bank text " + std::to_string(i));
  Validate();
  return true;
}

// Null for an unknown name. The pointer leads to a map node, so adding other events does not move
// it; the other Find methods point into vectors, where growing or erasing can invalidate the
// pointer.
const AudioEventDef* AudioProject::FindEvent(const std::string& name) const {
  auto it = events.find(name);
  return it == events.end() ? nullptr : &it->second;
}

const AudioBankDef* AudioProject::FindBank(const std::string& name) const {
  for (const AudioBankDef& b : banks)
    if (b.name == name) return &b;
  return nullptr;
}

const AudioBusDef* AudioProject::FindBus(const std::string& name) const {
  for (const AudioBusDef& b : buses)
    if (b.name == name) return &b;
  return nullptr;
}

const AudioParameterDef* AudioProject::FindParameter(const std::string& name) const {
  for (const AudioParameterDef& p : parameters)
    if (p.name == name) return &p;
  return nullptr;
}

// Gathers every branch, because the random pick and the selected case are known only at post time.
// An event that names no clips gives an empty list.
std::vector<std::string> AudioProject::ClipsOf(const AudioEventDef& event) {
  const auto& c = event.content;
  std::vector<std::string> out = c.clips;
  out.insert(out.end(), c.random.begin(), c.random.end());
  for (const auto& [k, v] : c.cases) out.insert(out.end(), v.begin(), v.end());
  out.insert(out.end(), c.defaultCase.begin(), c.defaultCase.end());
  // unique removes only equal neighbours, so the sort must come first: {b, a, b} becomes {a, b}.
  std::sort(out.begin(), out.end());
  out.erase(std::unique(out.begin(), out.end()), out.end());
  return out;
}

}  // namespace zeve
