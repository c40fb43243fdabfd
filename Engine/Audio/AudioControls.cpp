/*
 * Holds the current parameter, state and switch values and works out gains and pitches from them.
 * Reset comes first: it points at the project's definitions and fills in starting values, and the
 * setters refuse what the project does not list. BusGain, EventGain and EventPitch are computed
 * anew on each call through ForTargets, which finds the parameters aimed at a bus or event and
 * maps their values with MapValue. Nothing here reaches voices already playing; the caller has to
 * ask again after a change.
 */
#include "Engine/Audio/AudioControls.h"

#include <algorithm>

#include "Engine/Core/Log.h"

namespace zeve {

// The project is kept by pointer, so it must outlive this object or the next Reset. Every
// parameter gets a value here, which ForTargets relies on.
void AudioControls::Reset(const AudioProject& project) {
  project_ = &project;
  values_.clear();
  states_.clear();
  switches_.clear();
  for (const AudioParameterDef& p : project.parameters) values_[p.name] = p.defaultValue;
  // A state group starts at its first listed value. Switches have no such default and stay unset
  // for an emitter until SetSwitch.
  for (const auto& [group, allowed] : project.states)
    if (!allowed.empty()) states_[group] = allowed.front();
}

bool AudioControls::SetParameter(const std::string& name, float value) {
  const AudioParameterDef* def = project_ ? project_->FindParameter(name) : nullptr;
  if (!def) {
    Log::Warning("Audio: unknown game parameter \"" + name + "\"; add it to Data/Audio/Project.json");
    return false;
  }
  values_[name] = std::clamp(value, def->min, def->max);
  return true;
}

// On false, value is left as the caller had it.
bool AudioControls::GetParameter(const std::string& name, float& value) const {
  auto it = values_.find(name);
  if (it == values_.end()) return false;
  value = it->second;
  return true;
}

namespace {
bool Allowed(const std::map<std::string, std::vector<std::string>>& groups, const std::string& group, const std::string& value) {
  auto it = groups.find(group);
  return it != groups.end() && std::find(it->second.begin(), it->second.end(), value) != it->second.end();
}
}  // namespace

bool AudioControls::SetState(const std::string& group, const std::string& state) {
  if (!project_ || !Allowed(project_->states, group, state)) {
    Log::Warning("Audio: unknown state \"" + group + "\" / \"" + state + "\"; add it to Data/Audio/Project.json");
    return false;
  }
  states_[group] = state;
  return true;
}

std::string AudioControls::State(const std::string& group) const {
  auto it = states_.find(group);
  return it == states_.end() ? std::string() : it->second;
}

bool AudioControls::SetSwitch(const std::string& group, const std::string& value, EmitterId emitter) {
  if (!project_ || !Allowed(project_->switches, group, value)) {
    Log::Warning("Audio: unknown switch \"" + group + "\" / \"" + value + "\"; add it to Data/Audio/Project.json");
    return false;
  }
  // The emitter is taken as given: the first switch set on it creates its entry, and ForgetEmitter
  // removes it.
  switches_[emitter][group] = value;
  return true;
}

std::string AudioControls::Switch(const std::string& group, EmitterId emitter) const {
  auto e = switches_.find(emitter);
  if (e == switches_.end()) return {};
  auto it = e->second.find(group);
  return it == e->second.end() ? std::string() : it->second;
}

// Straight lines between points listed by rising x, held flat beyond both ends. With points (0, 1)
// and (10, 0.5), x = 4 gives 1 - 0.5 * 4 / 10 = 0.8. Two points sharing an x make a step, and
// exactly at that x the earlier one counts. An empty map gives 1, which leaves a gain unchanged.
float AudioControls::MapValue(const std::vector<std::pair<float, float>>& map, float x) {
  if (map.empty()) return 1.0f;
  if (x <= map.front().first) return map.front().second;
  for (size_t i = 1; i < map.size(); ++i)
    if (x <= map[i].first) {
      const auto& [x0, y0] = map[i - 1];
      const auto& [x1, y1] = map[i];
      return x1 > x0 ? y0 + (y1 - y0) * (x - x0) / (x1 - x0) : y1;
    }
  return map.back().second;
}

// Volumes multiply on the way up: a bus at 0.5 under a parent at 0.8 gives 0.4. An unknown bus
// ends the walk with the gain gathered so far, so an unknown starting bus gives 1.
float AudioControls::BusGain(const std::string& bus) const {
  if (!project_) return 1.0f;
  float gain = 1.0f;
  std::string name = bus;
  for (int depth = 0; !name.empty() && depth < 32; ++depth) {  // depth guards a parent loop
    const AudioBusDef* def = project_->FindBus(name);
    if (!def) break;
    gain *= def->volume;
    ForTargets(AudioParameterTarget::Kind::BusGain, name, [&](float v) { gain *= v; });
    name = def->parent;
  }
  return gain;
}

float AudioControls::EventGain(const std::string& event) const {
  float gain = 1.0f;
  ForTargets(AudioParameterTarget::Kind::EventGain, event, [&](float v) { gain *= v; });
  return gain;
}

// Semitones add where gains multiply, so the neutral start is 0 and two parameters giving 2 and -5
// result in -3.
float AudioControls::EventPitch(const std::string& event) const {
  float st = 0;
  ForTargets(AudioParameterTarget::Kind::EventPitch, event, [&](float v) { st += v; });
  return st;
}

void AudioControls::ForTargets(AudioParameterTarget::Kind kind, const std::string& name,
                               const std::function<void(float)>& use) const {
  if (!project_) return;
  for (const AudioParameterDef& p : project_->parameters)
    for (const AudioParameterTarget& t : p.targets)
      if (t.kind == kind && t.name == name) use(MapValue(t.map, values_.at(p.name)));
}

}  // namespace zeve
