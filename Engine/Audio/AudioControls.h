#pragma once
// The engine's knobs: bus gains, game parameters mapped onto buses and events, global states
// and per-emitter switches. Pure bookkeeping: the engine asks it for gains and pitches.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Engine/Audio/AudioProject.h"
#include "Engine/Audio/AudioTypes.h"

namespace zeve {

class AudioControls {
 public:
  void Reset(const AudioProject& project);

  // False (warned) for an unknown parameter. The value is clamped to the parameter's range.
  bool SetParameter(const std::string& name, float value);
  // The parameter's value; false for an unknown one.
  bool GetParameter(const std::string& name, float& value) const;
  bool SetState(const std::string& group, const std::string& state);
  std::string State(const std::string& group) const;
  bool SetSwitch(const std::string& group, const std::string& value, EmitterId emitter);
  std::string Switch(const std::string& group, EmitterId emitter) const;
  void ForgetEmitter(EmitterId emitter) { switches_.erase(emitter); }

  // Product of the bus's gains up to the root, parameters included.
  float BusGain(const std::string& bus) const;
  float EventGain(const std::string& event) const;
  float EventPitch(const std::string& event) const;  // semitones from parameters

  static float MapValue(const std::vector<std::pair<float, float>>& map, float x);

 private:
  // Calls `use` with the mapped value of every parameter that moves this property of `name`.
  void ForTargets(AudioParameterTarget::Kind kind, const std::string& name, const std::function<void(float)>& use) const;

  const AudioProject* project_ = nullptr;
  std::map<std::string, float> values_;
  std::map<std::string, std::string> states_;
  std::map<EmitterId, std::map<std::string, std::string>> switches_;
};

}  // namespace zeve
