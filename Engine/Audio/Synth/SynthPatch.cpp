/*
 * Reads sound patches from JSON and keeps the finished ones by name. AddText stores the
 * descriptions of one text as pending and at once tries to build them; a patch may start as a copy
 * of another through "base", and one whose base is not there yet stays pending for a later text.
 * Finish makes the last attempt and reports what still has no base, so it belongs after the last
 * AddText. Find sees finished patches only.
 */
#include "Engine/Audio/Synth/SynthPatch.h"

#include <cctype>
#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>

#include "Engine/Audio/AudioJson.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/FieldsRead.h"
#include "Engine/Core/Log.h"

namespace zeve {

using nlohmann::json;

// Reads a letter, an optional # or b, and an octave; hz is written on success only. "Bb3" gives 11
// - 1 = 10 semitones and note (3 + 1) * 12 + 10 = 58. A lower-case first letter works too, so
// "bb3" is the same note.
bool ParsePitch(const std::string& text, float& hz) {
  if (text.empty()) return false;
  static const int kSemis[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
  if (letter < 'A' || letter > 'G') return false;
  int semi = kSemis[letter - 'A'];
  size_t i = 1;
  if (i < text.size() && (text[i] == '#' || text[i] == 'b')) semi += text[i++] == '#' ? 1 : -1;
  if (i >= text.size()) return false;
  int octave = 0;
  try {
    size_t used = 0;
    octave = std::stoi(text.substr(i), &used);
    // stoi stops quietly at the first character that is not a digit, so leftovers such as "C4x"
    // are refused here.
    if (i + used != text.size()) return false;
  } catch (const std::exception&) {
    return false;
  }
  hz = dsp::NoteToHz(static_cast<float>((octave + 1) * 12 + semi));
  return true;
}

namespace {

float Pitch(const json& j) {
  if (j.is_number()) return j.get<float>();
  float hz = 0;
  if (j.is_string() && ParsePitch(j.get<std::string>(), hz)) return hz;
  throw std::runtime_error("a pitch is a note name like \"C5\" or a number of hertz");
}

// A missing key gives the fallback, but an unknown word throws, so a misspelt value drops the
// sound with a logged error instead of playing something else.
template <class E>
E Pick(const json& j, const char* key, std::initializer_list<std::pair<const char*, E>> names, E fallback) {
  if (!j.contains(key)) return fallback;
  const std::string v = j[key].get<std::string>();
  for (const auto& [n, e] : names)
    if (v == n) return e;
  throw std::runtime_error(std::string("unknown ") + key + " \"" + v + "\"");
}

SynthLayer ReadLayer(const json& j) {
  SynthLayer l;
  l.type = Pick<SynthLayer::Type>(j, "type",
                                  {{"tone", SynthLayer::Type::Tone},
                                   {"noise", SynthLayer::Type::Noise},
                                   {"notes", SynthLayer::Type::Notes},
                                   {"scatter", SynthLayer::Type::Scatter}},
                                  SynthLayer::Type::Tone);
  Instrument::Read(j, l.ins);
  if (j.contains("freq")) l.freq = Pitch(j["freq"]);
  if (j.contains("to")) l.toFreq = Pitch(j["to"]);
  if (j.contains("notes"))
    for (const json& n : j["notes"]) {
      NoteSpec s;
      // A note is [pitch, start, length] with an optional gain; at() throws if one of the first
      // three is missing.
      s.freq = Pitch(n.at(0));
      s.start = n.at(1).get<float>();
      s.length = n.at(2).get<float>();
      s.gain = n.size() > 3 ? n[3].get<float>() : 1.0f;
      l.notes.push_back(s);
    }
  l.color = Pick<SynthLayer::Color>(j, "color",
                                    {{"white", SynthLayer::Color::White},
                                     {"pink", SynthLayer::Color::Pink},
                                     {"brown", SynthLayer::Color::Brown}},
                                    l.color);
  l.filter = Pick<SynthLayer::Filter>(j, "filter",
                                      {{"none", SynthLayer::Filter::None},
                                       {"lowpass", SynthLayer::Filter::Low},
                                       {"bandpass", SynthLayer::Filter::Band},
                                       {"highpass", SynthLayer::Filter::High}},
                                      l.filter);
  l.cutoff = j.contains("cutoff") ? Pitch(j["cutoff"]) : l.cutoff;
  l.toCutoff = j.contains("toCutoff") ? Pitch(j["toCutoff"]) : l.toCutoff;
  ReadField(j, "q", l.q);
  ReadField(j, "lfoRate", l.lfoRate);
  ReadField(j, "lfoDepth", l.lfoDepth);
  ReadField(j, "cutoffLfoRate", l.cutoffLfoRate);
  ReadField(j, "cutoffLfoDepth", l.cutoffLfoDepth);
  ReadField(j, "width", l.width);
  ReadField(j, "start", l.start);
  ReadField(j, "length", l.length);
  ReadField(j, "gain", l.gain);
  ReadField(j, "pan", l.pan);
  if (l.type == SynthLayer::Type::Scatter) {
    if (!j.contains("grain")) throw std::runtime_error("a scatter layer needs a \"grain\"");
    l.grain.push_back(ReadLayer(j["grain"]));
    if (l.grain[0].type == SynthLayer::Type::Scatter) throw std::runtime_error("a grain cannot scatter again");
    ReadField(j, "density", l.density);
    ReadField(j, "freqJitter", l.freqJitter);
    ReadField(j, "gainJitter", l.gainJitter);
    ReadField(j, "panSpread", l.panSpread);
    if (j.contains("group")) {
      // Keeps 1 <= groupMin <= groupMax: [0, 4] becomes 1 to 4, and [3, 2] becomes 3 to 3.
      l.groupMin = std::max(1, j["group"].at(0).get<int>());
      l.groupMax = std::max(l.groupMin, j["group"].at(1).get<int>());
    }
    ReadField(j, "groupGap", l.groupGap);
  }
  return l;
}

// Filter cutoffs move with the pitches, so the tone colour keeps its place relative to the note.
// An instrument cutoff of 0 or below is left alone. Grains are layers themselves and follow by
// recursion.
void TransposeLayer(SynthLayer& l, float ratio) {
  l.freq *= ratio;
  l.toFreq *= ratio;
  l.cutoff *= ratio;
  l.toCutoff *= ratio;
  if (l.ins.cutoff > 0) l.ins.cutoff *= ratio;
  for (NoteSpec& n : l.notes) {
    n.freq *= ratio;
    n.toFreq *= ratio;
  }
  for (SynthLayer& g : l.grain) TransposeLayer(g, ratio);
}

// A type of its own lets Build tell a patch that may still succeed later from one that is broken.
struct MissingBase : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Builds waiting patches; one whose base has not been read yet waits for a later file.
struct Builder {
  std::map<std::string, json>& pending;
  std::map<std::string, SynthPatch>& out;
  bool final;
  std::set<std::string> building;

  // Returns the finished patch, building its base first if needed, or null. The building set holds
  // the names now in progress: if a is based on b and b on a, the inner request for a returns null
  // and ends the recursion.
  const SynthPatch* Build(const std::string& name) {
    if (auto it = out.find(name); it != out.end()) return &it->second;
    auto r = pending.find(name);
    if (r == pending.end()) return nullptr;
    if (!building.insert(name).second) return nullptr;  // a base loop; reported below
    const json j = r->second;
    SynthPatch p;
    try {
      if (j.contains("base")) {
        const std::string base = j["base"].get<std::string>();
        const SynthPatch* b = Build(base);
        if (!b) throw MissingBase("unknown base \"" + base + "\" (or a base that leads back to itself)");
        p = *b;
      }
      p.name = name;
      // Appended to the base's description, so a change in the base also changes the text of
      // patches built on it.
      p.description += "\n" + j.dump();
      ReadField(j, "seconds", p.seconds);
      ReadField(j, "loop", p.loop);
      ReadField(j, "crossfade", p.crossfade);
      float gain = 1;
      ReadField(j, "peak", p.peak);
      ReadField(j, "gain", gain);
      // Gain is folded into the peak: an inherited peak of 0.5 with gain 0.8 becomes 0.4.
      p.peak *= gain;
      ReadField(j, "seed", p.seed);
      if (j.contains("layers")) {
        // A patch's own layers replace the inherited ones as a whole.
        p.layers.clear();
        for (const json& l : j["layers"]) p.layers.push_back(ReadLayer(l));
      }
      // Comes after the layers so it shifts inherited ones too, on top of the base's own shift:
      // +12 there and -5 here make +7.
      if (j.contains("pitch")) p.Transpose(j["pitch"].get<float>());
      if (p.seconds <= 0 || p.layers.empty()) throw std::runtime_error("needs \"seconds\" above 0 and some layers");
    } catch (const MissingBase& e) {
      // The name leaves the set so a later attempt can start afresh. Before the final pass the
      // patch stays pending without a message.
      building.erase(name);
      if (final) {
        Log::Error("Audio: sound \"" + name + "\" skipped: " + e.what());
        pending.erase(name);
      }
      return nullptr;
    } catch (const std::exception& e) {
      Log::Error("Audio: sound \"" + name + "\" skipped: " + e.what());
      building.erase(name);
      pending.erase(name);
      return nullptr;
    }
    building.erase(name);
    pending.erase(name);
    return &out.emplace(name, std::move(p)).first->second;
  }

  void BuildAll() {
    // Names are copied first because Build erases entries from pending, bases included, which
    // would upset a loop running over the map.
    std::vector<std::string> names;
    for (const auto& [n, body] : pending) names.push_back(n);
    for (const std::string& n : names) Build(n);
  }
};

}  // namespace

void SynthPatch::Transpose(float semitones) {
  const float ratio = dsp::SemitonesToRatio(semitones);
  for (SynthLayer& l : layers) TransposeLayer(l, ratio);
}

void SynthPatchBook::AddText(const std::string& text, const std::string& where) {
  json j;
  if (!AudioJson::ParseObject(text, "sound file " + where, j)) return;
  for (auto& [name, body] : j.items()) {
    if (patches_.count(name) || pending_.count(name)) {
      Log::Error("Audio: sound \"" + name + "\" is described twice (" + where + "); the second is skipped");
      continue;
    }
    if (!body.is_object()) {
      Log::Error("Audio: sound \"" + name + "\" in " + where + " is not an object; skipped");
      continue;
    }
    pending_[name] = body;
  }
  Builder{pending_, patches_, false, {}}.BuildAll();
}

void SynthPatchBook::Finish() { Builder{pending_, patches_, true, {}}.BuildAll(); }

const SynthPatch* SynthPatchBook::Find(const std::string& name) const {
  auto it = patches_.find(name);
  return it == patches_.end() ? nullptr : &it->second;
}

}  // namespace zeve
