/*
 * Mixes every layer of a patch into one stereo buffer in two passes. Beds, the layers that fill a
 * whole loop, are rendered first, longer than the loop, and cross-faded. Events are then added on
 * top, with room to ring on; that tail is folded back into a loop or trimmed from a one-shot. A
 * single random source runs through the layers in order, so the number of draws a layer makes
 * affects the noise of those after it.
 */
#include "Engine/Audio/Synth/SynthRenderer.h"

#include <cmath>

namespace zeve {

using dsp::StereoBuffer;

namespace {

// A loop's slow modulations complete whole cycles, so the seam does not jump.
float FitRate(float rate, float seconds, bool loop) {
  // A rate of 0.3 over an 8 second loop would be 2.4 cycles; it rounds to 2, giving 0.25. Anything
  // slower than one cycle is raised to one.
  if (!loop || rate <= 0) return rate;
  return std::max(1.0f, std::round(rate * seconds)) / seconds;
}

// For a bed, length includes the cross-fade while loopSeconds does not: modulation must repeat
// over the loop itself to agree where the overlap is blended.
void RenderNoise(StereoBuffer& buf, int sr, const SynthLayer& l, float start, float length, bool bed, float loopSeconds,
                 dsp::Noise& rng) {
  const float fs = static_cast<float>(sr);
  const auto first = static_cast<std::int64_t>(start * fs);
  const float total = bed ? length : l.ins.env.Total(length);
  const auto count = static_cast<std::int64_t>(total * fs);
  float pl, pr;
  dsp::PanGains(l.pan, pl, pr);
  dsp::PinkNoise pinkL, pinkR;
  dsp::BrownNoise brownL, brownR;
  dsp::Svf fl, fr;
  const auto mode = l.filter == SynthLayer::Filter::High   ? dsp::Svf::Mode::High
                    : l.filter == SynthLayer::Filter::Band ? dsp::Svf::Mode::Band
                                                           : dsp::Svf::Mode::Low;
  const float lfoRate = FitRate(l.lfoRate, loopSeconds, bed);
  const float sweepRate = FitRate(l.cutoffLfoRate, loopSeconds, bed);
  const float lfoPhase = rng.Unit(), sweepPhase = rng.Unit();
  // A one-way glide would leave a bed's end and start at different cutoffs, so beds keep theirs.
  const bool glide = l.toCutoff > 0 && !bed;
  for (std::int64_t i = 0; i < count; ++i) {
    const float t = static_cast<float>(i) / fs;
    // The filters are retuned every 16 frames, starting at frame 0 so they are set before first
    // use.
    if (l.filter != SynthLayer::Filter::None && (i & 15) == 0) {
      // The glide is even in octaves: 1000 to 4000 passes 2000 halfway. The target is held once
      // length has passed, while the envelope finishes.
      float c = glide ? l.cutoff * std::pow(l.toCutoff / l.cutoff, std::min(t / std::max(length, 1e-3f), 1.0f)) : l.cutoff;
      if (l.cutoffLfoDepth > 0) c *= std::exp2(l.cutoffLfoDepth * std::sin(dsp::kTwoPi * (sweepRate * t + sweepPhase)));
      fl.Set(c, l.q, fs);
      fr.Set(c, l.q, fs);
    }
    const float wa = rng.White();
    // Width 0 feeds both sides the same sample and makes no second draw, so turning width on also
    // changes the noise of later layers.
    const float wb = l.width > 0 ? rng.White() : wa;
    float a = wa, b = wa * (1 - l.width) + wb * l.width;
    if (l.color == SynthLayer::Color::Pink) {
      a = pinkL.Next(a);
      b = pinkR.Next(b);
    } else if (l.color == SynthLayer::Color::Brown) {
      a = brownL.Next(a);
      b = brownR.Next(b);
    }
    if (l.filter != SynthLayer::Filter::None) {
      a = fl.Process(a, mode);
      b = fr.Process(b, mode);
    }
    float level = l.gain;
    if (!bed) level *= l.ins.env.At(t, length);
    // The swell only lowers the level: depth 0.4 moves it between 1 and 0.6 of the gain.
    if (l.lfoDepth > 0) level *= 1.0f - l.lfoDepth * (0.5f + 0.5f * std::sin(dsp::kTwoPi * (lfoRate * t + lfoPhase)));
    buf.Add(first + i, a * level * pl * 1.41f, b * level * pr * 1.41f);
  }
}

// A layer that runs for the whole of a loop is a bed: no envelope, cross-faded at the seam.
bool IsBed(const SynthPatch& p, const SynthLayer& l) {
  // A length of exactly 0 is not a bed, though RenderLayer also runs it to the end; it keeps its
  // envelope.
  return p.loop && l.length < 0 && (l.type == SynthLayer::Type::Noise || l.type == SynthLayer::Type::Tone);
}

// Declared ahead because RenderScatter and RenderLayer call each other.
void RenderLayer(StereoBuffer& beds, StereoBuffer& events, int sr, const SynthPatch& p, const SynthLayer& l, dsp::Noise& rng);

void RenderScatter(StereoBuffer& events, int sr, const SynthPatch& p, const SynthLayer& l, dsp::Noise& rng) {
  const SynthLayer& g = l.grain.front();
  const float grainLen = g.length > 0 ? g.length : 0.05f;
  // A one-shot keeps its last group early enough for a grain and its release to fit; a loop may
  // start one anywhere, since its tail is folded.
  const float span = p.loop ? p.seconds : std::max(0.0f, p.seconds - grainLen - g.ins.env.release);
  const int groups = std::max(1, static_cast<int>(std::lround(l.density * p.seconds)));
  StereoBuffer unused(1, 0);
  for (int i = 0; i < groups; ++i) {
    const float at = rng.Range(0, span);
    const int count = l.groupMin + rng.Index(l.groupMax - l.groupMin + 1);
    // Pitch, gain and pan are drawn once per group, so its grains belong together; each grain then
    // varies by up to 3 percent in starting pitch.
    const float freq = 1.0f + l.freqJitter * rng.Range(-1, 1);
    const float gain = l.gain * (1.0f - l.gainJitter * rng.Unit());
    const float pan = std::clamp(g.pan + l.panSpread * rng.Range(-1, 1), -1.0f, 1.0f);
    for (int k = 0; k < count; ++k) {
      SynthLayer one = g;
      // The first grain starts exactly at the group's time, as k is 0. With a gap of 0.1, the
      // third follows 0.16 to 0.24 seconds later.
      one.start = at + static_cast<float>(k) * l.groupGap * rng.Range(0.8f, 1.2f);
      one.length = grainLen;
      one.freq = g.freq * freq * (1.0f + 0.03f * rng.Range(-1, 1));
      one.toFreq = g.toFreq * freq;
      one.cutoff = g.cutoff * freq;
      one.toCutoff = g.toCutoff * freq;
      one.gain = g.gain * gain;
      one.pan = pan;
      // The length set above is positive, so a grain is never a bed and the unused buffer stays
      // untouched.
      RenderLayer(unused, events, sr, p, one, rng);
    }
  }
}

void RenderLayer(StereoBuffer& beds, StereoBuffer& events, int sr, const SynthPatch& p, const SynthLayer& l, dsp::Noise& rng) {
  const bool bed = IsBed(p, l);
  const float length = l.length > 0 ? l.length : std::max(0.01f, p.seconds - l.start);
  switch (l.type) {
    case SynthLayer::Type::Tone: {
      NoteSpec n{l.freq, l.toFreq, l.start, length, l.gain, l.pan};
      Instrument ins = l.ins;
      if (bed) {
        // A bed tone sounds through the cross-fade too, and its envelope is replaced on a copy,
        // leaving the patch as it was.
        n.length = p.seconds + p.crossfade;
        ins.env = {0.001f, 0.0f, 1.0f, 0.001f};
      }
      RenderNote(bed ? beds : events, sr, ins, n, rng);
      break;
    }
    case SynthLayer::Type::Noise:
      RenderNoise(bed ? beds : events, sr, l, l.start, bed ? p.seconds + p.crossfade : length, bed, p.seconds, rng);
      break;
    case SynthLayer::Type::Notes:
      for (NoteSpec n : l.notes) {
        n.start += l.start;
        n.gain *= l.gain;
        // The layer's pan replaces the note's own, whereas gains multiply.
        n.pan = l.pan;
        RenderNote(events, sr, l.ins, n, rng);
      }
      break;
    case SynthLayer::Type::Scatter: RenderScatter(events, sr, p, l, rng); break;
  }
}

}  // namespace

std::int64_t SynthRenderer::Frames(const SynthPatch& patch, int sampleRate) {
  return std::max<std::int64_t>(1, static_cast<std::int64_t>(std::llround(patch.seconds * static_cast<double>(sampleRate))));
}

std::vector<float> SynthRenderer::RenderUnscaled(const SynthPatch& p, int sr, float& gain) {
  const std::int64_t frames = Frames(p, sr);
  const auto tail = static_cast<std::int64_t>(3.0f * static_cast<float>(sr));
  const auto fadeTail = p.loop ? static_cast<std::int64_t>(std::min(p.crossfade, p.seconds) * static_cast<float>(sr)) : 0;
  // Beds and events share one buffer, so a long loop is held once: the beds are made and
  // cross-faded first, then the events are laid over them and their tails folded.
  StereoBuffer mix(frames, fadeTail);
  // Reserving for the larger of the two tails lets the later resize grow in place instead of
  // holding a long loop twice.
  mix.data.reserve(static_cast<size_t>(frames + std::max(fadeTail, tail)) * 2);
  StereoBuffer dropped(1, 0);
  size_t lastBed = p.layers.size();
  for (size_t k = 0; k < p.layers.size(); ++k)
    if (IsBed(p, p.layers[k])) lastBed = k;
  // The layers draw on one noise source in turn; each event layer starts where it would have.
  std::vector<dsp::Noise> before;
  dsp::Noise rng(p.seed * 2654435761u + 17u);
  if (lastBed < p.layers.size()) {
    // Events up to the last bed are rendered here only to advance the noise source; their samples
    // go to the dropped buffer.
    for (size_t k = 0; k <= lastBed; ++k) {
      before.push_back(rng);
      RenderLayer(mix, dropped, sr, p, p.layers[k], rng);  // only the beds are heard yet
    }
    before.push_back(rng);
    mix.FoldCrossfade();
  }
  mix.end = frames + tail;
  mix.data.resize(static_cast<size_t>(mix.end) * 2, 0.0f);
  for (size_t k = 0; k < p.layers.size(); ++k) {
    if (IsBed(p, p.layers[k])) continue;
    // With the only bed at index 1 of four layers, before holds the states ahead of layers 0, 1
    // and 2. Layers 0 and 2 restore theirs, and layer 3 carries on from layer 2.
    if (k < before.size()) rng = before[k];
    RenderLayer(dropped, mix, sr, p, p.layers[k], rng);
  }
  if (p.loop) {
    mix.FoldAdd();
  } else {
    mix.Trim();
    // A one-shot ends in silence rather than a cut.
    const std::int64_t fade = std::min<std::int64_t>(frames, sr / 200);
    // Runs backwards from the last frame, which is multiplied by 0. At 48000 Hz the fade covers
    // 240 frames.
    for (std::int64_t i = 0; i < fade; ++i) {
      const float g = static_cast<float>(i) / static_cast<float>(fade);
      mix.data[static_cast<size_t>(frames - 1 - i) * 2] *= g;
      mix.data[static_cast<size_t>(frames - 1 - i) * 2 + 1] *= g;
    }
  }
  // Measured last, because folding and fading can change the loudest sample.
  gain = Gain(mix.data, p.peak);
  return std::move(mix.data);
}

std::vector<float> SynthRenderer::Render(const SynthPatch& p, int sr) {
  float gain = 1;
  std::vector<float> s = RenderUnscaled(p, sr, gain);
  if (gain != 1)
    for (float& v : s) v *= gain;
  return s;
}

float SynthRenderer::Gain(const std::vector<float>& s, float peak) {
  if (peak <= 0) return 1;
  float top = 0;
  for (float v : s) top = std::max(top, std::fabs(v));
  // Near-silence keeps gain 1 rather than dividing by almost nothing; a top of 0.9 with peak 0.45
  // gives 0.5.
  return top < 1e-9f ? 1 : peak / top;
}

void SynthRenderer::Normalize(std::vector<float>& s, float peak) {
  const float g = Gain(s, peak);
  if (g == 1) return;
  for (float& v : s) v *= g;
}

}  // namespace zeve
