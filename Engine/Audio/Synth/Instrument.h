#pragma once
// One playable voice shape for the synth: a waveform with its envelope, and the note renderer
// shared by sound patches and songs.
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "Engine/Audio/Synth/Dsp.h"

namespace zeve {

struct Instrument {
  enum class Wave { Sine, Triangle, Soft, Square, Saw, Fm, EPiano, Bell, Pluck, Organ, Kick };
  Wave wave = Wave::Sine;
  dsp::Envelope env;
  float fmRatio = 2, fmIndex = 1, fmDecay = 3;  // Fm: modulator ratio, depth, depth decay per second
  float vibratoRate = 0, vibratoDepth = 0;      // Hz, semitones
  float cutoff = 0, q = 0.7f;                    // low-pass on the voice; 0 leaves it open
  float detune = 0;                              // cents; a second voice beside the first

  // False for an unknown wave name (the wave is left as it was).
  static bool ParseWave(const std::string& name, Wave& out);
  // Reads "wave", the envelope ("attack", "decay", "sustain", "release"), "fmRatio", "fmIndex",
  // "fmDecay", "vibratoRate", "vibratoDepth", "lowpass", "q" and "detune"; missing keys keep
  // the current values. Throws on an unknown wave (callers log and skip the entry).
  static void Read(const nlohmann::json& j, Instrument& ins);
};

struct NoteSpec {
  float freq = 440;
  float toFreq = 0;  // glide target over the note's length; 0 keeps the pitch
  float start = 0;   // seconds
  float length = 0.2f;
  float gain = 0.5f;
  float pan = 0;
};

// Adds one note to the buffer, its release and ringing included.
void RenderNote(dsp::StereoBuffer& buf, int sampleRate, const Instrument& ins, const NoteSpec& note, dsp::Noise& rng);

// What RenderNote will do without doing it: the frames it adds to and how many values it draws
// from the noise source (so a note can be rendered later from a copy of the source).
struct NoteFootprint {
  std::int64_t first = 0, count = 0;
  int draws = 0;
};
NoteFootprint FootprintOf(int sampleRate, const Instrument& ins, const NoteSpec& note);

}  // namespace zeve
