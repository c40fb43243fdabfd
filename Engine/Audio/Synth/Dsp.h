#pragma once
// Small sound-making parts for the synth: a seeded noise source, a state-variable filter,
// pink noise, envelopes and equal-power panning. Header-only; they run per sample.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace zeve::dsp {

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kTwoPi = 6.28318530717959f;

// xorshift: cheap, seeded and the same on every machine, so a sound renders the same each load.
class Noise {
 public:
  explicit Noise(std::uint32_t seed) : s_(seed ? seed : 0x9E3779B9u) {}
  std::uint32_t Next() {
    s_ ^= s_ << 13;
    s_ ^= s_ >> 17;
    s_ ^= s_ << 5;
    return s_;
  }
  float White() { return static_cast<float>(Next() >> 8) * (2.0f / 16777216.0f) - 1.0f; }  // -1..1
  float Unit() { return static_cast<float>(Next() >> 8) * (1.0f / 16777216.0f); }           // 0..1
  float Range(float lo, float hi) { return lo + (hi - lo) * Unit(); }
  int Index(int n) { return n <= 0 ? 0 : static_cast<int>(Next() % static_cast<std::uint32_t>(n)); }

 private:
  std::uint32_t s_;
};

// Pink-ish noise (Kellet's economy filter over white noise): softer than white, like rain or surf.
class PinkNoise {
 public:
  float Next(float white) {
    b0_ = 0.99765f * b0_ + white * 0.0990460f;
    b1_ = 0.96300f * b1_ + white * 0.2965164f;
    b2_ = 0.57000f * b2_ + white * 1.0526913f;
    return (b0_ + b1_ + b2_ + white * 0.1848f) * 0.22f;
  }

 private:
  float b0_ = 0, b1_ = 0, b2_ = 0;
};

// Brown noise: integrated white noise with a leak; the low rumble of a waterfall or wind.
class BrownNoise {
 public:
  float Next(float white) {
    last_ = (last_ + 0.02f * white) * 0.998f;
    return last_ * 3.5f;
  }

 private:
  float last_ = 0;
};

// Topology-preserving state-variable filter; stable for any cutoff below Nyquist.
class Svf {
 public:
  enum class Mode { Low, Band, High };
  void Set(float cutoffHz, float q, float sampleRate) {
    const float fc = std::clamp(cutoffHz, 10.0f, sampleRate * 0.45f);
    g_ = std::tan(kPi * fc / sampleRate);
    k_ = 1.0f / std::max(q, 0.05f);
    a1_ = 1.0f / (1.0f + g_ * (g_ + k_));
  }
  float Process(float x, Mode mode) {
    const float v3 = x - ic2_;
    const float v1 = a1_ * ic1_ + g_ * a1_ * v3;
    const float v2 = ic2_ + g_ * v1;
    ic1_ = 2 * v1 - ic1_;
    ic2_ = 2 * v2 - ic2_;
    switch (mode) {
      case Mode::Low: return v2;
      case Mode::Band: return v1;
      case Mode::High: return x - k_ * v1 - v2;
    }
    return v2;
  }

 private:
  float g_ = 0.1f, k_ = 1.4f, a1_ = 0.5f, ic1_ = 0, ic2_ = 0;
};

// Attack, decay to sustain, hold until `length`, then release. Times in seconds.
struct Envelope {
  float attack = 0.005f, decay = 0.1f, sustain = 0.7f, release = 0.1f;

  float At(float t, float length) const {
    if (t < 0) return 0;
    float level;
    if (t < attack) {
      level = t / std::max(attack, 1e-5f);
    } else if (t < attack + decay) {
      level = 1.0f - (1.0f - sustain) * (t - attack) / std::max(decay, 1e-5f);
    } else {
      level = sustain;
    }
    if (t > length) {
      const float r = (t - length) / std::max(release, 1e-5f);
      if (r >= 1) return 0;
      // The release starts from wherever the note was when it was let go.
      const float held = At(length, length + 1e9f);
      return held * (1.0f - r) * (1.0f - r);
    }
    return level;
  }
  float Total(float length) const { return length + release; }
};

// Equal-power pan: -1 left, 0 centre, +1 right.
inline void PanGains(float pan, float& l, float& r) {
  const float a = (std::clamp(pan, -1.0f, 1.0f) + 1.0f) * kPi * 0.25f;
  l = std::cos(a);
  r = std::sin(a);
}

inline float NoteToHz(float midi) { return 440.0f * std::pow(2.0f, (midi - 69.0f) / 12.0f); }
inline float SemitonesToRatio(float st) { return std::pow(2.0f, st / 12.0f); }

// A stereo float buffer with a loop length: anything written past `frames` lands in the tail,
// which Fold adds back onto the start so the end flows into the beginning. A window holds only
// part of such a sound: frames [origin, origin + Capacity()) of the loop and its tail.
struct StereoBuffer {
  std::int64_t frames = 0;
  std::int64_t origin = 0;  // the frame at data[0]
  std::int64_t end = 0;     // frames from here on are dropped: the loop and its tail
  std::vector<float> data;  // (frames + tail) * 2, or the window's frames * 2

  StereoBuffer(std::int64_t loopFrames, std::int64_t tailFrames)
      : frames(loopFrames), end(loopFrames + tailFrames), data(static_cast<size_t>((loopFrames + tailFrames) * 2), 0.0f) {}
  static StereoBuffer Window(std::int64_t loopFrames, std::int64_t tailFrames, std::int64_t windowFrames) {
    StereoBuffer b(0, windowFrames);
    b.frames = loopFrames;
    b.end = loopFrames + tailFrames;
    return b;
  }
  std::int64_t Capacity() const { return static_cast<std::int64_t>(data.size() / 2); }
  void Add(std::int64_t i, float l, float r) {
    if (i < origin || i >= end) return;
    i -= origin;
    if (i >= Capacity()) return;
    data[static_cast<size_t>(i) * 2] += l;
    data[static_cast<size_t>(i) * 2 + 1] += r;
  }
  // Moves the window on by `by` frames; what it now reaches starts silent.
  void Slide(std::int64_t by) {
    by = std::min(by, Capacity());
    const auto shift = static_cast<std::ptrdiff_t>(by * 2);
    std::move(data.begin() + shift, data.end(), data.begin());
    std::fill(data.end() - shift, data.end(), 0.0f);
    origin += by;
  }
  // Ringing tails wrap onto the start: for notes and grains in a loop.
  void FoldAdd() {
    for (std::int64_t i = frames; i < Capacity(); ++i) {
      const std::int64_t j = i % frames;
      data[static_cast<size_t>(j) * 2] += data[static_cast<size_t>(i) * 2];
      data[static_cast<size_t>(j) * 2 + 1] += data[static_cast<size_t>(i) * 2 + 1];
    }
    data.resize(static_cast<size_t>(frames) * 2);
  }
  // Continuous sound (noise beds): the tail crossfades into the start with equal power.
  void FoldCrossfade() {
    const std::int64_t x = std::min(Capacity() - frames, frames);
    for (std::int64_t i = 0; i < x; ++i) {
      const float w = static_cast<float>(i) / static_cast<float>(x);
      const float in = std::sin(w * kPi * 0.5f), out = std::cos(w * kPi * 0.5f);
      for (int c = 0; c < 2; ++c) {
        float& head = data[static_cast<size_t>(i) * 2 + c];
        head = head * in + data[static_cast<size_t>(frames + i) * 2 + c] * out;
      }
    }
    data.resize(static_cast<size_t>(frames) * 2);
  }
  // Cuts the tail off (sounds that do not loop).
  void Trim() { data.resize(static_cast<size_t>(frames) * 2); }
  void MixInto(StereoBuffer& other, float gain) const {
    const size_t n = std::min(data.size(), other.data.size());
    for (size_t i = 0; i < n; ++i) other.data[i] += data[i] * gain;
  }
};

}  // namespace zeve::dsp
