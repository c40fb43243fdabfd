/*
 * Reads animation clips from JSON, keeps them by name and answers what a clip shows at a given
 * time. Load returns a cached clip or parses its file: Parse turns library exceptions into an
 * error text, ParseChecked fills the clip section by section, and ParseTrack checks and sorts the
 * keys. The registry owns the clips and callers get plain pointers.
 */
#include "Engine/Render/Clip.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "Engine/Core/EngineState.h"
#include "Engine/Core/JsonRead.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Paths.h"

namespace zeve {
namespace {

struct Registry {
  // Held by unique_ptr, so a pointer handed out stays valid while other clips are added. It ends
  // with a reset, or when Add replaces the same name.
  std::map<std::string, std::unique_ptr<Clip>> clips;
  // Names that failed once, so a missing clip costs one read and one error, not one per request.
  std::set<std::string> failed;
  // A new run may read its resources from another folder.
  void Reset() {
    clips.clear();
    failed.clear();
  }
};
Registry& R() { return EngineState::Of<Registry>(); }

bool PropertyFrom(const std::string& s, ClipProperty& p) {
  static const std::pair<const char*, ClipProperty> names[] = {
      {"position.x", ClipProperty::PositionX}, {"position.y", ClipProperty::PositionY},
      {"scale", ClipProperty::Scale},          {"scale.x", ClipProperty::ScaleX},
      {"scale.y", ClipProperty::ScaleY},       {"rotation", ClipProperty::Rotation},
      {"alpha", ClipProperty::Alpha},          {"color", ClipProperty::Color},
      {"active", ClipProperty::Active}};
  for (auto& [n, v] : names)
    if (s == n) {
      p = v;
      return true;
    }
  return false;
}

bool ParseTrack(const nlohmann::json& j, ClipTrack& t, std::string& error) {
  if (!j.is_object() || !j.contains("property") || !j["property"].is_string()) {
    error = "a track needs \"property\"";
    return false;
  }
  if (!PropertyFrom(j["property"].get<std::string>(), t.property)) {
    error = "unknown property '" + j["property"].get<std::string>() + "'";
    return false;
  }
  t.target = j.value("target", std::string());
  // Any text other than exactly "Step" means linear. An on/off property has no in-between, so it
  // steps whatever the data says.
  t.step = j.value("interpolation", std::string("Linear")) == "Step" || t.property == ClipProperty::Active;
  const size_t channels = t.property == ClipProperty::Color ? 4 : 1;
  auto keys = j.find("keys");
  if (keys == j.end() || !keys->is_array() || keys->empty()) {
    error = "track '" + j["property"].get<std::string>() + "' has no keys";
    return false;
  }
  for (const auto& k : *keys) {
    // A key is its time followed by the channels: [0.5, 1] for alpha, five numbers for color.
    if (!k.is_array() || k.size() != channels + 1) {
      error = "a key of '" + j["property"].get<std::string>() + "' must be [time" + (channels == 4 ? ", r, g, b, a]" : ", value]");
      return false;
    }
    ClipKey key;
    for (const auto& n : k)
      if (!n.is_number()) {
        error = "key values must be numbers";
        return false;
      }
    key.time = k[0].get<float>();
    for (size_t c = 0; c < channels; ++c) key.value[c] = k[c + 1].get<float>();
    t.keys.push_back(key);
  }
  // Stable, so two keys at one time keep their order in the file. That makes a jump: Sample runs
  // up to the first and takes the second from that time on.
  std::stable_sort(t.keys.begin(), t.keys.end(), [](const ClipKey& a, const ClipKey& b) { return a.time < b.time; });
  return true;
}

}  // namespace

// Holds the first key before the start and the last one after the end. keys must not be empty,
// which ParseTrack ensures.
void ClipTrack::Sample(float time, float out[4]) const {
  const ClipKey* a = &keys.front();
  const ClipKey* b = a;
  if (time >= keys.back().time) {
    a = b = &keys.back();
  } else if (time > keys.front().time) {
    for (size_t i = 1; i < keys.size(); ++i)
      if (keys[i].time > time) {
        a = &keys[i - 1];
        b = &keys[i];
        break;
      }
  }
  // Keys of 10 at 0 s and 20 at 2 s give k = 0.25 at 0.5 s, so 12.5; with step, 10 holds until 2
  // s. When a and b are the same key, k is 0 and nothing is divided by 0.
  float k = (b->time > a->time && !step) ? (time - a->time) / (b->time - a->time) : 0;
  for (int c = 0; c < 4; ++c) out[c] = a->value[c] + (b->value[c] - a->value[c]) * k;
}

const std::string* Clip::LabelAt(float time) const {
  if (labels.empty()) return nullptr;
  const int n = static_cast<int>(labels.size());
  // The small addition keeps a frame boundary from rounding down: a product of 2.99995 counts as
  // frame 3.
  int i = static_cast<int>(std::floor(time * labelFps + 1e-4f));
  // The second modulo serves negative times: with n = 4, -1 % 4 is -1, and (-1 + 4) % 4 gives 3.
  i = loop ? ((i % n) + n) % n : std::clamp(i, 0, n - 1);
  return &labels[i];
}

int Clip::FrameAt(float time) const {
  if (frames.empty()) return -1;
  int i = fps > 0 ? static_cast<int>(std::floor(time * fps + 1e-4f)) : 0;
  if (loop) return ((i % static_cast<int>(frames.size())) + static_cast<int>(frames.size())) % static_cast<int>(frames.size());
  return std::clamp(i, 0, static_cast<int>(frames.size()) - 1);
}

bool Clip::Parse(const nlohmann::json& j, Clip& out, std::string* error) {
  // value() throws when a member has the wrong type, such as a text for "loop"; the caller gets
  // false and the message instead.
  try {
    return ParseChecked(j, out, error);
  } catch (const nlohmann::json::exception& e) {
    if (error) *error = e.what();
    return false;
  }
}

// Appends to out and may leave it half filled on failure, so it needs a fresh Clip that is dropped
// after false.
bool Clip::ParseChecked(const nlohmann::json& j, Clip& out, std::string* error) {
  auto fail = [&](const std::string& what) {
    if (error) *error = what;
    return false;
  };
  if (!j.is_object()) return fail("a clip is a JSON object");
  out.loop = j.value("loop", false);
  // The latest end found in any section. Six frames at 12 fps end at 0.5; a key at 0.8 and an
  // event at 1 raise it to 1.
  float last = 0;
  if (auto f = j.find("frames"); f != j.end()) {
    if (!f->is_object() || !f->contains("sprites") || !(*f)["sprites"].is_array())
      return fail("\"frames\" needs \"sprites\": [paths]");
    out.framesTarget = f->value("target", std::string());
    out.fps = f->value("fps", 12.0f);
    if (out.fps <= 0) return fail("\"fps\" must be above 0");
    for (const auto& s : (*f)["sprites"]) {
      if (!s.is_string()) return fail("frame sprites are asset paths");
      out.frames.push_back(Sprite::Load(s.get<std::string>()));
    }
    last = std::max(last, out.frames.size() / out.fps);
  }
  if (auto f = j.find("labels"); f != j.end()) {
    if (!f->is_object() || !f->contains("frames") || !(*f)["frames"].is_array())
      return fail("\"labels\" needs \"frames\": [labels]");
    out.labelFps = f->value("fps", 12.0f);
    if (!(out.labelFps > 0)) return fail("\"fps\" must be above 0");
    for (const auto& s : (*f)["frames"]) {
      if (!s.is_string()) return fail("label frames are strings");
      out.labels.push_back(s.get<std::string>());
    }
    last = std::max(last, out.labels.size() / out.labelFps);
  }
  if (auto t = j.find("tracks"); t != j.end()) {
    if (!t->is_array()) return fail("\"tracks\" is a list");
    for (const auto& tj : *t) {
      ClipTrack track;
      std::string why;
      if (!ParseTrack(tj, track, why)) return fail(why);
      last = std::max(last, track.keys.back().time);
      out.tracks.push_back(std::move(track));
    }
  }
  if (auto e = j.find("events"); e != j.end()) {
    if (!e->is_array()) return fail("\"events\" is a list");
    for (const auto& ej : *e) {
      // A missing time counts as 0; a negative one is refused.
      if (!ej.is_object() || !ej.contains("name") || !ej["name"].is_string() || !(ej.value("time", 0.0f) >= 0))
        return fail("an event needs \"time\" and \"name\"");
      out.events.push_back({ej.value("time", 0.0f), ej["name"].get<std::string>()});
      last = std::max(last, out.events.back().time);
    }
    std::stable_sort(out.events.begin(), out.events.end(),
                     [](const ClipEvent& a, const ClipEvent& b) { return a.time < b.time; });
  }
  // A given length wins, even when it is shorter than the content.
  out.length = j.value("length", last);
  if (!(out.length >= 0)) return fail("\"length\" must not be negative");
  return true;
}

const Clip* Clip::Load(const std::string& name) {
  Registry& r = R();
  if (name.empty()) return nullptr;
  if (auto it = r.clips.find(name); it != r.clips.end()) return it->second.get();
  if (r.failed.count(name)) return nullptr;
  auto path = Paths::DataPath("Clips/" + name + ".json");
  std::string bytes, error;
  auto clip = std::make_unique<Clip>();
  clip->name = name;
  if (!ReadFileBytes(path, bytes)) {
    error = "not found at " + path.string();
  } else {
    nlohmann::json doc;
    std::string why;
    if (!ParseJson(bytes, doc, &why))
      error = "is not valid JSON (" + why + "): " + path.string();
    else if (!Parse(doc, *clip, &error))
      error = "is malformed (" + error + "): " + path.string();
  }
  if (!error.empty()) {
    r.failed.insert(name);
    Log::Error("Clip '" + name + "' " + error);
    return nullptr;
  }
  // Registered only once parsed in full; a clip that failed is destroyed on return.
  return (r.clips[name] = std::move(clip)).get();
}

void Clip::ClearAll() { R().Reset(); }

const Clip* Clip::Add(std::unique_ptr<Clip> clip) {
  Registry& r = R();
  std::string name = clip->name;
  // A clip supplied in code lifts an earlier failed load of the same name.
  r.failed.erase(name);
  return (r.clips[name] = std::move(clip)).get();
}

void from_json(const nlohmann::json& j, const Clip*& clip) {
  // The pointer is borrowed from the registry. A name that cannot be loaded also gives null, while
  // a value that is neither null nor a string throws.
  clip = j.is_null() ? nullptr : Clip::Load(j.get<std::string>());
}

}  // namespace zeve
