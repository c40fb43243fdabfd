// Checks the game's own audio data: every event can play, every sound is soft, not silent,
// and the loops and songs join up without a jump.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "Engine/Audio/AudioProject.h"
#include "Engine/Audio/ClipLibrary.h"
#include "Engine/Audio/Synth/SongRenderer.h"
#include "Engine/Audio/Synth/SynthRenderer.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Paths.h"

namespace zeve {
namespace {

constexpr int kRate = 8000;  // low enough to render everything quickly

// Loads the real project and sound library once per test and keeps the text of each message above
// Info level, so that a test can require that there were none.
struct Loaded {
  AudioProject project;
  ClipLibrary library;
  std::string errors;
  Loaded() {
    // Has to exist before the two loads to catch their messages. It ends with the constructor, so
    // anything logged later is not in errors.
    LogCapture log;
    project.LoadFolder(Paths::DataPath("Audio"));
    library.Load(Paths::DataPath("Audio"), {});
    for (const LogLine& l : log.Lines())
      if (l.level != LogLevel::Info) errors += l.text + "\n";
  }
};

struct Level {
  double peak = 0, rms = 0;
};
// Peak is the largest absolute sample and rms the average loudness: {0.5, -0.5} gives 0.5 for
// both. An empty buffer gives zeros instead of dividing by zero.
Level Measure(const std::vector<float>& pcm) {
  Level l;
  double sum = 0;
  for (float v : pcm) {
    l.peak = std::max(l.peak, static_cast<double>(std::fabs(v)));
    sum += static_cast<double>(v) * v;
  }
  l.rms = pcm.empty() ? 0 : std::sqrt(sum / static_cast<double>(pcm.size()));
  return l;
}

// The step from the last frame back to the first is no bigger than the steps inside the loop.
void ExpectSeamless(const std::vector<float>& pcm, const std::string& name) {
  // Samples are interleaved in stereo, so there are half as many frames as values, and channel c
  // of frame i is at i * 2 + c.
  const size_t n = pcm.size() / 2;
  ASSERT_GT(n, 2u);
  for (size_t c = 0; c < 2; ++c) {
    float biggest = 0;
    for (size_t i = 1; i < n; ++i) biggest = std::max(biggest, std::fabs(pcm[i * 2 + c] - pcm[(i - 1) * 2 + c]));
    EXPECT_LE(std::fabs(pcm[c] - pcm[(n - 1) * 2 + c]), biggest) << name << " jumps at its seam";
  }
  // The first and last quarter second: 2000 frames or 4000 values at this rate, or the whole sound
  // if it is shorter. Without this, a loop that fades to silence at both ends would pass the step
  // check and still leave a gap each round.
  Level head = Measure({pcm.begin(), pcm.begin() + static_cast<long>(std::min<size_t>(n, kRate / 4) * 2)});
  Level tail = Measure({pcm.end() - static_cast<long>(std::min<size_t>(n, kRate / 4) * 2), pcm.end()});
  EXPECT_GT(head.rms, 0.0) << name << " starts in silence";
  EXPECT_GT(tail.rms, 0.0) << name << " fades out before its seam";
}

TEST(AudioData, LoadsCleanAndEveryEventHasItsSounds) {
  Loaded d;
  EXPECT_EQ(d.errors, "");
  ASSERT_GT(d.project.events.size(), 100u);
  for (const auto& [name, e] : d.project.events) {
    EXPECT_FALSE(e.bank.empty());
    for (const std::string& clip : AudioProject::ClipsOf(e)) {
      EXPECT_TRUE(d.library.Has(clip)) << name << " needs " << clip;
    }
    // Only play events must name a clip; other actions may have none.
    if (e.action == AudioEventDef::Action::Play) {
      EXPECT_FALSE(AudioProject::ClipsOf(e).empty()) << name;
    }
  }
}

TEST(AudioData, EverySoundIsSoftAndAudible) {
  Loaded d;
  ASSERT_GT(d.library.Patches().All().size(), 100u);
  for (const auto& [name, patch] : d.library.Patches().All()) {
    const auto pcm = SynthRenderer::Render(patch, kRate);
    const Level l = Measure(pcm);
    EXPECT_LE(l.peak, 0.6) << name << " is too loud";
    EXPECT_GT(l.rms, 0.01) << name << " is nearly silent";
    if (patch.loop) ExpectSeamless(pcm, name);
    // A one-shot rises from silence and falls back to it: a voice starting or ending on it
    // does not click.
    if (!patch.loop) {
      // The first two and last two values are the first and last stereo frames. Their limit is 1 %
      // of the sound's own peak, so quiet sounds are held to the same standard as loud ones.
      for (size_t at : {size_t{0}, size_t{1}, pcm.size() - 2, pcm.size() - 1}) {
        EXPECT_LE(std::fabs(pcm[at]), 0.01 * l.peak) << name << " starts or ends away from silence";
      }
    }
  }
}

TEST(AudioData, SongsLastAMinuteAndLoop) {
  Loaded d;
  ASSERT_GE(d.library.Songs().All().size(), 8u);
  for (const auto& [name, song] : d.library.Songs().All()) {
    EXPECT_GE(song.Seconds(), 60.0) << name;
    const auto pcm = SongRenderer::Render(song, kRate);
    const Level l = Measure(pcm);
    EXPECT_LE(l.peak, 0.6) << name;
    EXPECT_GT(l.rms, 0.03) << name;
    // A song is held to the same seam rule as a looping sound.
    ExpectSeamless(pcm, name);
  }
}

TEST(AudioData, BrokenDescriptionsAreLoggedAndSkipped) {
  LogCapture log;
  ClipLibrary lib;
  // One text holds good and bad entries together, to show that a bad one is dropped alone. "loopA"
  // and "loopB" name each other as base, which has to end in a refusal and not in endless
  // recursion.
  lib.AddPatchText(R"({
    "good": {"seconds": 0.1, "layers": [{"type": "tone"}]},
    "badWave": {"seconds": 0.1, "layers": [{"type": "tone", "wave": "kazoo"}]},
    "badPitch": {"seconds": 0.1, "layers": [{"type": "tone", "freq": "H9"}]},
    "noLayers": {"seconds": 0.1},
    "orphan": {"base": "missing"},
    "loopA": {"base": "loopB"}, "loopB": {"base": "loopA"},
    "derived": {"base": "good", "pitch": 12}
  })");
  // Text that is not JSON at all fails as a whole, but the sounds added before it stay.
  lib.AddPatchText("{not json");
  lib.AddSongText(R"({"s": {"bpm": 90, "chords": ["Xmaj7"], "parts": []}})");
  EXPECT_TRUE(lib.Has("good"));
  EXPECT_TRUE(lib.Has("derived"));
  for (const char* n : {"badWave", "badPitch", "noLayers", "orphan", "loopA", "loopB", "s"}) EXPECT_FALSE(lib.Has(n)) << n;
  EXPECT_TRUE(log.Contains("unknown wave \"kazoo\""));
  EXPECT_TRUE(log.Contains("unknown base \"missing\""));
  EXPECT_TRUE(log.Contains("cannot read sound file"));
  EXPECT_TRUE(log.Contains("unknown chord \"Xmaj7\""));
  std::vector<float> pcm;
  // An unknown name makes Render return false.
  EXPECT_FALSE(lib.Render("nothing", kRate, pcm));
}

TEST(AudioData, BrokenProjectEntriesAreLoggedAndSkipped) {
  LogCapture log;
  AudioProject p;
  // The first text is the project, the list holds the banks. Loading succeeds despite the bad
  // entries, since each is logged and left out.
  ASSERT_TRUE(p.LoadTexts(R"({"buses": [{"name": "Master"}, {"name": "Master"}, {"name": "Odd", "parent": "Nowhere"}],
                              "parameters": [{"name": "P", "targets": [{"bus": "Gone", "map": [[0, 0]]}]}, {"nameless": 1}]})",
                          {R"({"name": "B", "events": {"E": "clip", "Bad": 5, "S": {"action": "fly"}, "T": {"action": "stop", "target": "None"}}})",
                           R"({"name": "B", "events": {}})", "[1, 2"}));
  // The second "Master" is dropped. "Odd" is kept but loses its unknown parent, which leaves two
  // buses.
  EXPECT_EQ(p.buses.size(), 2u);
  EXPECT_EQ(p.FindBus("Odd")->parent, "");
  ASSERT_NE(p.FindParameter("P"), nullptr);
  // Only the target with the unknown bus goes; the parameter itself remains.
  EXPECT_TRUE(p.FindParameter("P")->targets.empty());
  EXPECT_NE(p.FindEvent("E"), nullptr);
  EXPECT_EQ(p.FindEvent("Bad"), nullptr);
  EXPECT_EQ(p.FindEvent("S"), nullptr);
  // The second bank repeats the name "B" and the third cannot be read, so one is left.
  EXPECT_EQ(p.banks.size(), 1u);
  for (const char* text : {"defined twice", "unknown parent", "unknown bus or event \"Gone\"", "skipped event \"Bad\"",
                           "unknown action \"fly\"", "acts on an unknown event \"None\"", "cannot read bank file"})
    EXPECT_TRUE(log.Contains(text)) << text;
  AudioProject broken;
  // Unlike an unreadable bank, an unreadable project text fails the whole load.
  EXPECT_FALSE(broken.LoadTexts("{oops", {}));
}

}  // namespace
}  // namespace zeve
