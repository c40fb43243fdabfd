/*
 * Turns one note at a time into stereo samples added to a caller's buffer, and fills a voice's
 * settings from JSON. RenderNote drops inaudible notes, hands plucks and kicks to their own loops,
 * and runs the other waves through Oscillate, an optional low-pass, the envelope and the pan.
 * Rendering advances the caller's noise source, so the order of notes affects the sound.
 * FootprintOf repeats the renderers' arithmetic for start, length and noise draws, so a change to
 * one must be made in the other.
 */
#include "Engine/Audio/Synth/Instrument.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <vector>

#include "Engine/Core/Fields.h"
#include "Engine/Core/FieldsRead.h"

namespace zeve {

using dsp::kTwoPi;

// Names must match exactly, so "Sine" is refused.
bool Instrument::ParseWave(const std::string& n, Wave& out) {
  static const std::pair<const char*, Wave> kNames[] = {
      {"sine", Wave::Sine},   {"triangle", Wave::Triangle}, {"soft", Wave::Soft},   {"square", Wave::Square},
      {"saw", Wave::Saw},     {"fm", Wave::Fm},             {"epiano", Wave::EPiano}, {"bell", Wave::Bell},
      {"pluck", Wave::Pluck}, {"organ", Wave::Organ},       {"kick", Wave::Kick}};
  for (const auto& [name, w] : kNames)
    if (n == name) {
      out = w;
      return true;
    }
  return false;
}

void Instrument::Read(const nlohmann::json& j, Instrument& ins) {
  // The wave is checked before any field is written, so an unknown name throws with `ins`
  // untouched.
  if (j.contains("wave") && !Instrument::ParseWave(j["wave"].get<std::string>(), ins.wave))
    throw std::runtime_error("unknown wave \"" + j["wave"].get<std::string>() + "\"");
  ReadField(j, "attack", ins.env.attack);
  ReadField(j, "decay", ins.env.decay);
  ReadField(j, "sustain", ins.env.sustain);
  ReadField(j, "release", ins.env.release);
  ReadField(j, "fmRatio", ins.fmRatio);
  ReadField(j, "fmIndex", ins.fmIndex);
  ReadField(j, "fmDecay", ins.fmDecay);
  ReadField(j, "vibratoRate", ins.vibratoRate);
  ReadField(j, "vibratoDepth", ins.vibratoDepth);
  ReadField(j, "lowpass", ins.cutoff);
  ReadField(j, "q", ins.q);
  ReadField(j, "detune", ins.detune);
}

namespace {

// polyBLEP step correction, so the square and saw stay soft instead of aliasing.
float Blep(float t, float dt) {
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0f;
  }
  if (t > 1.0f - dt) {
    t = (t - 1.0f) / dt;
    return t * t + t + t + 1.0f;
  }
  return 0.0f;
}

float Oscillate(const Instrument& ins, float phase, float dt, float t) {
  const float s = std::sin(kTwoPi * phase);
  switch (ins.wave) {
    case Instrument::Wave::Sine: return s;
    case Instrument::Wave::Triangle: return 1.0f - 4.0f * std::fabs(phase - 0.5f);
    case Instrument::Wave::Soft: return (s + 0.3f * std::sin(2 * kTwoPi * phase) + 0.12f * std::sin(3 * kTwoPi * phase)) * 0.75f;
    case Instrument::Wave::Organ:
      return (s + 0.5f * std::sin(2 * kTwoPi * phase) + 0.25f * std::sin(3 * kTwoPi * phase) + 0.12f * std::sin(4 * kTwoPi * phase)) * 0.55f;
    case Instrument::Wave::Square: {
      float v = phase < 0.5f ? 1.0f : -1.0f;
      // The wave jumps up at phase 0 and down at 0.5, so the second correction is read half a
      // cycle on and subtracted. At phase 0 the result is 1 - 1 = 0, the middle of the jump.
      v += Blep(phase, dt);
      v -= Blep(std::fmod(phase + 0.5f, 1.0f), dt);
      return v * 0.6f;
    }
    case Instrument::Wave::Saw: return (2.0f * phase - 1.0f - Blep(phase, dt)) * 0.6f;
    case Instrument::Wave::Fm: {
      const float index = ins.fmIndex * std::exp(-ins.fmDecay * t);
      return std::sin(kTwoPi * phase + index * std::sin(kTwoPi * phase * ins.fmRatio));
    }
    case Instrument::Wave::EPiano: {
      // A soft tine: the bright part fades within a few hundred milliseconds.
      const float index = 1.6f * std::exp(-5.0f * t) + 0.15f;
      const float tine = 0.12f * std::exp(-18.0f * t) * std::sin(kTwoPi * phase * 14.0f);
      return std::sin(kTwoPi * phase + index * std::sin(kTwoPi * phase)) * 0.8f + tine;
    }
    case Instrument::Wave::Bell: {
      const float index = 2.2f * std::exp(-2.5f * t);
      return std::sin(kTwoPi * phase + index * std::sin(kTwoPi * phase * 3.5f)) * 0.8f;
    }
    case Instrument::Wave::Kick:
    case Instrument::Wave::Pluck: return s;  // rendered elsewhere
  }
  return s;
}

int PluckPeriod(int sr, const NoteSpec& n) {
  // The delay line's length in samples: 48000 / 440 = 109.09 becomes 109. Taking at least 20 Hz
  // caps the line at 2400 samples for that rate, and the minimum of 2 gives each sample a
  // neighbour to average with.
  return std::max(2, static_cast<int>(static_cast<float>(sr) / std::max(n.freq, 20.0f)));
}

// Every note that passes has a freq above 0, which the division and logarithm in RenderNote's
// glide rely on.
bool Audible(const NoteSpec& n) { return n.gain > 0 && n.length > 0 && n.freq > 0; }

// Karplus-Strong string: a burst of noise in a short delay line, smoothed each pass.
void RenderPluck(dsp::StereoBuffer& buf, int sr, const Instrument& ins, const NoteSpec& n, dsp::Noise& rng) {
  const int period = PluckPeriod(sr, n);
  std::vector<float> line(static_cast<size_t>(period));
  float lp = 0;
  // Draws one noise value per sample of the line, the number FootprintOf reports for a pluck.
  for (float& x : line) {
    lp = lp * 0.5f + rng.White() * 0.5f;  // a darker burst gives a rounder pluck
    x = lp;
  }
  float pl, pr;
  dsp::PanGains(n.pan, pl, pr);
  // Only sustain and release of the envelope shape a pluck; attack and decay are not used, as the
  // string fades by itself.
  const float total = ins.env.Total(n.length);
  const auto start = static_cast<std::int64_t>(n.start * static_cast<float>(sr));
  const auto count = static_cast<std::int64_t>(total * static_cast<float>(sr));
  // Sustain sets how long the string rings: 0 is a short pluck, 1 a long one.
  const float damp = 0.996f + 0.0035f * std::clamp(ins.env.sustain, 0.0f, 1.0f);
  dsp::Svf tone;
  const bool filtered = ins.cutoff > 0;
  if (filtered) tone.Set(ins.cutoff, ins.q, static_cast<float>(sr));
  size_t idx = 0;
  for (std::int64_t i = 0; i < count; ++i) {
    const size_t next = (idx + 1) % line.size();
    const float out = line[idx];
    // Averaging neighbours wears the high partials away first, and `damp`, kept between 0.996 and
    // 0.9995, takes a little off everything on each pass.
    line[idx] = 0.5f * (line[idx] + line[next]) * damp;
    idx = next;
    const float t = static_cast<float>(i) / static_cast<float>(sr);
    float v = out;
    if (t > n.length) {
      // A squared fade: with a release of 0.1 s, 0.05 s after the note's length r is 0.5 and the
      // gain 0.25.
      const float r = 1.0f - (t - n.length) / std::max(ins.env.release, 1e-3f);
      v *= r > 0 ? r * r : 0.0f;
    }
    // The burst can begin at a non-zero value, so a 2 ms ramp prevents a click.
    if (t < 0.002f) v *= t / 0.002f;
    if (filtered) v = tone.Process(v, dsp::Svf::Mode::Low);
    v *= n.gain;
    buf.Add(start + i, v * pl, v * pr);
  }
}

// A soft drum thump: a sine whose pitch falls fast from the note's freq toward toFreq.
void RenderKick(dsp::StereoBuffer& buf, int sr, const Instrument& ins, const NoteSpec& n) {
  // Here a toFreq of 0 means a fall to 35% of freq, whereas RenderNote's glide takes 0 as a steady
  // pitch.
  const float to = n.toFreq > 0 ? n.toFreq : n.freq * 0.35f;
  const auto start = static_cast<std::int64_t>(n.start * static_cast<float>(sr));
  const float total = ins.env.Total(n.length);
  const auto count = static_cast<std::int64_t>(total * static_cast<float>(sr));
  float pl, pr;
  dsp::PanGains(n.pan, pl, pr);
  float phase = 0;
  for (std::int64_t i = 0; i < count; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(sr);
    // With freq 150 and toFreq 0 the target is 52.5 Hz, and after 0.1 s the pitch is already near
    // 57 Hz.
    const float f = to + (n.freq - to) * std::exp(-t * 30.0f);
    // The phase is summed step by step because the pitch changes; multiplying the current pitch by
    // the time would bend it wrongly. It starts at 0 rather than at random, so a kick draws no
    // noise.
    phase += f / static_cast<float>(sr);
    phase -= std::floor(phase);
    const float v = std::sin(kTwoPi * phase) * ins.env.At(t, n.length) * n.gain;
    buf.Add(start + i, v * pl, v * pr);
  }
}

}  // namespace

NoteFootprint FootprintOf(int sr, const Instrument& ins, const NoteSpec& n) {
  // Zero frames and zero draws, matching RenderNote's early return.
  if (!Audible(n)) return {};
  const float fs = static_cast<float>(sr);
  NoteFootprint f;
  f.first = static_cast<std::int64_t>(n.start * fs);
  f.count = static_cast<std::int64_t>(ins.env.Total(n.length) * fs);
  // The 2 stands for RenderNote's two starting phases, drawn even when the voice has no detune.
  f.draws = ins.wave == Instrument::Wave::Pluck ? PluckPeriod(sr, n) : ins.wave == Instrument::Wave::Kick ? 0 : 2;
  return f;
}

void RenderNote(dsp::StereoBuffer& buf, int sr, const Instrument& ins, const NoteSpec& n, dsp::Noise& rng) {
  if (!Audible(n)) return;
  if (ins.wave == Instrument::Wave::Pluck) return RenderPluck(buf, sr, ins, n, rng);
  if (ins.wave == Instrument::Wave::Kick) return RenderKick(buf, sr, ins, n);
  const float fs = static_cast<float>(sr);
  const auto start = static_cast<std::int64_t>(n.start * fs);
  const auto count = static_cast<std::int64_t>(ins.env.Total(n.length) * fs);
  float pl, pr;
  dsp::PanGains(n.pan, pl, pr);
  const bool glide = n.toFreq > 0 && n.toFreq != n.freq;
  // An exponential glide covers equal musical intervals in equal times: 220 to 440 Hz over 1 s
  // passes 311 Hz at 0.5 s. Time is capped at the note's length below, so the release stays on the
  // target pitch.
  const float glideRate = glide ? std::log(n.toFreq / n.freq) / std::max(n.length, 1e-3f) : 0;
  const float detuneRatio = ins.detune != 0 ? dsp::SemitonesToRatio(ins.detune / 100.0f) : 1.0f;
  dsp::Svf lp;
  const bool filtered = ins.cutoff > 0;
  if (filtered) lp.Set(ins.cutoff, ins.q, fs);
  // Both phases are drawn whether or not detune uses the second, which keeps the number of draws
  // fixed.
  float phase = rng.Unit(), phase2 = rng.Unit();
  // Runs from the note's first frame even if the buffer is a window that starts later: Add drops
  // what falls outside, but phase and filter state depend on every earlier sample.
  for (std::int64_t i = 0; i < count; ++i) {
    const float t = static_cast<float>(i) / fs;
    float f = glide ? n.freq * std::exp(glideRate * std::min(t, n.length)) : n.freq;
    if (ins.vibratoDepth > 0) f *= dsp::SemitonesToRatio(ins.vibratoDepth * std::sin(kTwoPi * ins.vibratoRate * t));
    const float dt = std::min(f / fs, 0.45f);
    phase += dt;
    phase -= std::floor(phase);
    float v = Oscillate(ins, phase, dt, t);
    if (ins.detune != 0) {
      phase2 += dt * detuneRatio;
      phase2 -= std::floor(phase2);
      // Halving the sum keeps two voices within the peak level of one.
      v = 0.5f * (v + Oscillate(ins, phase2, dt * detuneRatio, t));
    }
    if (filtered) v = lp.Process(v, dsp::Svf::Mode::Low);
    // The envelope comes after the filter, so the filter's own ringing fades with the note too.
    v *= ins.env.At(t, n.length) * n.gain;
    buf.Add(start + i, v * pl, v * pr);
  }
}

}  // namespace zeve
