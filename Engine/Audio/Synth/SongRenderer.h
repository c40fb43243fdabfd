#pragma once
// Turns a song description into notes and drum hits and renders them to stereo samples.
// The same song renders the same every time (its seed drives every choice).
#include <cstdint>
#include <vector>

#include "Engine/Audio/Synth/Song.h"

namespace zeve {

class SongRenderer {
 public:
  static std::int64_t Frames(const Song& song, int sampleRate);
  // Interleaved stereo, scaled to the song's peak; its end flows into its start.
  static std::vector<float> Render(const Song& song, int sampleRate);
};

}  // namespace zeve
