#pragma once
// A short description of one synthesised sound: layers of tones, notes, filtered noise and
// scattered grains (drops, crackles, chirps). Read from Data/Audio/Sounds/*.json, where a patch
// may start from another ("base") and shift its pitch or gain.
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Engine/Audio/Synth/Instrument.h"

namespace zeve {

struct SynthLayer {
  enum class Type { Tone, Noise, Notes, Scatter };
  enum class Color { White, Pink, Brown };
  enum class Filter { None, Low, Band, High };

  Type type = Type::Tone;
  Instrument ins;
  float freq = 440, toFreq = 0;
  std::vector<NoteSpec> notes;  // Notes: times relative to the layer's start; gain multiplies

  Color color = Color::Pink;
  Filter filter = Filter::None;
  float cutoff = 1000, toCutoff = 0, q = 0.7f;
  float lfoRate = 0, lfoDepth = 0;              // loudness swell, depth 0..1
  float cutoffLfoRate = 0, cutoffLfoDepth = 0;  // filter sweep, depth in octaves
  float width = 0;                              // 0 mono noise, 1 fully separate left and right

  float start = 0, length = -1;  // seconds; length -1 runs to the end of the sound
  float gain = 0.5f, pan = 0;

  // Scatter: `density` groups per second of `grain` (a tone or noise layer), each group
  // of groupMin..groupMax grains `groupGap` apart.
  std::vector<SynthLayer> grain;  // exactly one when type is Scatter
  float density = 4, freqJitter = 0, gainJitter = 0, panSpread = 0.6f;
  int groupMin = 1, groupMax = 1;
  float groupGap = 0.1f;
};

struct SynthPatch {
  std::string name;
  std::string description;  // its JSON as read, after its base's (what a rendered copy is keyed by)
  float seconds = 0.5f;
  bool loop = false;
  float crossfade = 1.0f;  // loops: seconds of the end blended into the start
  float peak = 0.45f;      // the rendered sound is scaled to this peak; 0 keeps it as rendered
  unsigned seed = 1;
  std::vector<SynthLayer> layers;

  void Transpose(float semitones);  // every pitch and filter of the patch
};

// Parses "C4", "F#5", "Bb3" (C4 = middle C) or a number of hertz. False when it is neither.
bool ParsePitch(const std::string& text, float& hz);

class SynthPatchBook {
 public:
  // Adds every patch of one file's JSON text; broken patches are logged and skipped. A patch
  // whose base is still unknown waits for later files.
  void AddText(const std::string& json, const std::string& where);
  // After the last file: patches still waiting for their base are logged and dropped.
  void Finish();
  const SynthPatch* Find(const std::string& name) const;
  const std::map<std::string, SynthPatch>& All() const { return patches_; }

 private:
  std::map<std::string, SynthPatch> patches_;
  std::map<std::string, nlohmann::json> pending_;
};

}  // namespace zeve
