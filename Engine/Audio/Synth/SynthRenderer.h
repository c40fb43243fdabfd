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
  static std::int64_t Frames(const SynthPatch& patch, int sampleRate);
  // Scales samples so the loudest is `peak` (nothing happens to silence or when peak is 0).
  static void Normalize(std::vector<float>& samples, float peak);
};

}  // namespace zeve
