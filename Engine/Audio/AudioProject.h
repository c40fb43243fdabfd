#pragma once
// The audio project: buses, game parameters, states, switches, banks and events, read from
// Data/Audio/ (Project.json and Banks/*.json; a bank file holds one bank or {"banks": [...]}). Names are the game's contract with the sound
// data; everything else about a sound lives here, so designers change sounds without code.
#include <filesystem>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <utility>
#include <vector>

namespace zeve {

struct AudioBusDef {
  std::string name;
  std::string parent;  // empty for the root bus
  float volume = 1.0f;
};

// What a game parameter moves, through a piecewise-linear map from the parameter's value.
struct AudioParameterTarget {
  enum class Kind { BusGain, EventGain, EventPitch };  // pitch in semitones
  Kind kind = Kind::BusGain;
  std::string name;  // bus or event
  std::vector<std::pair<float, float>> map;  // (parameter value, property value), ascending
};

struct AudioParameterDef {
  std::string name;
  float min = 0, max = 100, defaultValue = 0;
  std::vector<AudioParameterTarget> targets;
};

// Which sounds one post plays.
struct AudioEventContent {
  std::vector<std::string> clips;   // all play together
  std::vector<std::string> random;  // one of them, picked per post
  // Chosen by a switch of the emitter or a global state; the default covers any other value.
  std::string selectorGroup;
  bool selectorIsState = false;
  std::map<std::string, std::vector<std::string>> cases;
  std::vector<std::string> defaultCase;
};

struct AudioEventDef {
  enum class Action { Play, Stop, Pause, Resume };
  std::string name;
  std::string bank;
  std::string bus;
  Action action = Action::Play;
  AudioEventContent content;
  bool loop = false;
  float volume = 1.0f;
  float pitch = 0;        // semitones
  float pitchJitter = 0;  // +- semitones, drawn per post
  int fadeInMs = 0;
  // Stop, Pause and Resume act on every instance of `target` on the same emitter (or on all).
  std::string target;
  int fadeOutMs = 0;
  bool allEmitters = false;
};

struct AudioBankDef {
  std::string name;
  bool loadAtStart = false;
  std::vector<std::string> events;
};

class AudioProject {
 public:
  int sampleRate = 44100;
  int songCacheMegabytes = 256;  // rendered songs kept in the player's cache folder, at most
  std::vector<AudioBusDef> buses;
  std::vector<AudioParameterDef> parameters;
  std::map<std::string, std::vector<std::string>> states;    // group -> allowed states
  std::map<std::string, std::vector<std::string>> switches;  // group -> allowed values
  std::vector<AudioBankDef> banks;
  std::map<std::string, AudioEventDef> events;

  // Reads <folder>/Project.json and <folder>/Banks/*.json. Broken files and entries are logged
  // and skipped; false only when Project.json itself cannot be read.
  bool LoadFolder(const std::filesystem::path& folder);
  // Same from JSON texts (tests): the project document, then bank documents.
  bool LoadTexts(const std::string& projectJson, const std::vector<std::string>& bankJsons);

  const AudioEventDef* FindEvent(const std::string& name) const;
  const AudioBankDef* FindBank(const std::string& name) const;
  const AudioBusDef* FindBus(const std::string& name) const;
  const AudioParameterDef* FindParameter(const std::string& name) const;
  // Every clip name an event can play.
  static std::vector<std::string> ClipsOf(const AudioEventDef& event);

 private:
  bool ReadProject(const std::string& text, const std::string& where);
  void ReadBank(const std::string& text, const std::string& where);
  void ReadBankObject(const nlohmann::json& bank, const std::string& where);
  void Validate();
};

}  // namespace zeve
