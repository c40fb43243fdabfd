#pragma once
// Turns a song description into notes and drum hits and renders them to stereo samples.
// The same song renders the same every time (its seed drives every choice).
#include <cstdint>
#include <functional>
#include <vector>

#include "Engine/Audio/Synth/Song.h"

namespace zeve {

class SongRenderer {
 public:
  static std::int64_t Frames(const Song& song, int sampleRate);
  // Interleaved stereo, scaled to the song's peak; its end flows into its start.
  static std::vector<float> Render(const Song& song, int sampleRate);

  // Receives interleaved stereo frames [first, first + frames).
  using Sink = std::function<void(std::int64_t first, const float* samples, std::int64_t frames)>;
  // The same song a piece of at most `pieceFrames` at a time, so it is never in memory whole:
  // every frame reaches the sink once, in order except the first few seconds, which come last
  // (the end rings on into them). Each piece moves a window as long as the longest note,
  // so pieces should not be short. The samples are not yet scaled: the gain returned scales them
  // to what Render gives, within rounding.
  static float RenderPieces(const Song& song, int sampleRate, const Sink& sink, std::int64_t pieceFrames = 1 << 16);
};

}  // namespace zeve
