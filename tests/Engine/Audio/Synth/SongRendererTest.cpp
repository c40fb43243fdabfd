// A song made a piece at a time sounds as the song made whole: every frame comes once, and
// after scaling the two differ only by rounding, whatever the piece size.
#include "Engine/Audio/Synth/SongRenderer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "Engine/Audio/ClipLibrary.h"
#include "Engine/Audio/SoftMixer.h"
#include "Engine/Core/Paths.h"

namespace zeve {
namespace {

constexpr int kRate = 8000;

// Every part and pattern, plucked, kicked and FM voices, a silent part (it still moves the
// noise source on as a heard one would) and the vinyl's crackle and hiss.
constexpr const char* kSongs = R"({
  "everything": {"bpm": 100, "bars": 4, "chords": ["Cmaj7", "Am7", "Dm7", "G7"], "swing": 0.6, "seed": 7,
    "parts": [
      {"role": "chords", "pattern": "pad", "wave": "soft", "detune": 8, "lowpass": 2000, "gain": 0.3},
      {"role": "chords", "pattern": "comp", "wave": "epiano", "gain": 0.0},
      {"role": "chords", "pattern": "arp", "wave": "pluck", "sustain": 0.5},
      {"role": "chords", "pattern": "stabs", "wave": "fm", "vibratoRate": 5, "vibratoDepth": 0.2},
      {"role": "chords", "pattern": "strum", "wave": "pluck", "lowpass": 1500},
      {"role": "bass", "pattern": "walking", "wave": "triangle"},
      {"role": "bass", "pattern": "eighths", "wave": "saw", "enterBar": 1},
      {"role": "bass", "pattern": "lofi", "wave": "square"},
      {"role": "melody", "wave": "bell", "density": 0.6, "octave": 5},
      {"role": "drums", "pattern": "brush"},
      {"role": "drums", "pattern": "house", "enterBar": 2},
      {"role": "drums", "pattern": "shaker"},
      {"role": "drums", "pattern": "lofi"},
      {"role": "vinyl", "gain": 0.2},
      {"role": "bass", "pattern": "root", "wave": "organ", "release": 2.5}]},
  "shorter than its ringing": {"bpm": 240, "bars": 1, "chords": ["F"], "seed": 3,
    "parts": [{"role": "chords", "pattern": "pad", "release": 3}, {"role": "vinyl"}, {"role": "drums", "pattern": "lofi"}]}
})";

struct Pieces {
  std::vector<float> samples;  // scaled
  std::vector<int> seen;       // how often each frame came
};

Pieces InPieces(const Song& song, std::int64_t pieceFrames) {
  const std::int64_t frames = SongRenderer::Frames(song, kRate);
  Pieces p;
  p.samples.assign(static_cast<size_t>(frames) * 2, 0.0f);
  p.seen.assign(static_cast<size_t>(frames), 0);
  const float gain = SongRenderer::RenderPieces(
      song, kRate,
      [&](std::int64_t first, const float* s, std::int64_t n) {
        EXPECT_LE(n, pieceFrames);
        ASSERT_GE(first, 0);
        ASSERT_LE(first + n, frames);
        for (std::int64_t i = 0; i < n; ++i) {
          p.seen[static_cast<size_t>(first + i)]++;
          p.samples[static_cast<size_t>(first + i) * 2] = s[i * 2];
          p.samples[static_cast<size_t>(first + i) * 2 + 1] = s[i * 2 + 1];
        }
      },
      pieceFrames);
  for (float& v : p.samples) v *= gain;
  return p;
}

void ExpectSame(const Song& song, std::int64_t pieceFrames, const std::string& what) {
  const std::vector<float> whole = SongRenderer::Render(song, kRate);
  const Pieces p = InPieces(song, pieceFrames);
  ASSERT_EQ(p.samples.size(), whole.size()) << what;
  EXPECT_EQ(std::count(p.seen.begin(), p.seen.end(), 1), static_cast<long>(p.seen.size())) << what << ": a frame missed or sent twice";
  float worst = 0;
  for (size_t i = 0; i < whole.size(); ++i) worst = std::max(worst, std::fabs(whole[i] - p.samples[i]));
  EXPECT_LT(worst, 2e-5f) << what;
  const Pcm16 a = ToPcm16(whole), b = ToPcm16(p.samples);
  int step = 0;
  for (size_t i = 0; i < a.size(); ++i) step = std::max(step, std::abs(a[i] - b[i]));
  EXPECT_LE(step, 1) << what;
}

TEST(SongRenderer, PiecesSoundAsTheWholeSong) {
  ClipLibrary lib;
  lib.AddSongText(kSongs);
  ASSERT_EQ(lib.Songs().All().size(), 2u);
  // From pieces far shorter than a note to pieces longer than the song.
  for (const auto& [name, song] : lib.Songs().All())
    for (std::int64_t piece : {97, 1000, 1 << 16}) ExpectSame(song, piece, name + " in pieces of " + std::to_string(piece));
}

TEST(SongRenderer, AGameSongInPiecesSoundsAsWhole) {
  ClipLibrary lib;
  lib.Load(Paths::DataPath("Audio"), {});
  ASSERT_FALSE(lib.Songs().All().empty());
  const auto& [name, song] = *lib.Songs().All().begin();
  ExpectSame(song, 1 << 14, name);
}

}  // namespace
}  // namespace zeve
