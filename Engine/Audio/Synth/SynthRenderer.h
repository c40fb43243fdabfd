#pragma once
// Renders a sound patch to stereo samples. A looping patch comes out seamless: what rings past
// its end is laid back over its start, and noise beds cross-fade into themselves.
#include <cstdint>
#include <vector>

#include "Engine/Audio/Synth/SynthPatch.h"

namespace zeve {

class SynthRenderer {
 public:
  // Interleaved stereo, Frames(patch, sampleRate) frames long, scaled to the patch's peak.
  static std::vector<float> Render(const SynthPatch& patch, int sampleRate);
  // The same samples not yet scaled, with the gain that scales them to the patch's peak. A
  // loop is held in one buffer as long as it and the tail that rings past its end.
  static std::vector<float> RenderUnscaled(const SynthPatch& patch, int sampleRate, float& gain);
  static std::int64_t Frames(const SynthPatch& patch, int sampleRate);
  // What scales samples so the loudest is `peak` (1 for silence or when peak is 0).
  static float Gain(const std::vector<float>& samples, float peak);
  // Scales samples so the loudest is `peak` (nothing happens to silence or when peak is 0).
  static void Normalize(std::vector<float>& samples, float peak);
};

}  // namespace zeve
