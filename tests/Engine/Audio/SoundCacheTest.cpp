// Rendered songs kept in the cache folder: read back on a later start, and a damaged, foreign or
// odd file there is rendered again, never trusted.
#include "Engine/Audio/SoundCache.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "Engine/Audio/AudioClipCache.h"
#include "Engine/Audio/ClipLibrary.h"
#include "Engine/Audio/ClipStream.h"
#include "Engine/Core/Log.h"
#include "support/TempDir.h"

namespace zeve {
namespace {

constexpr int kRate = 8000;

Pcm16 Samples(int frames) {
  Pcm16 pcm(static_cast<size_t>(frames) * 2);
  for (size_t i = 0; i < pcm.size(); ++i) pcm[i] = static_cast<std::int16_t>(i * 37 - 1000);
  return pcm;
}

std::string Bytes(const std::filesystem::path& p) {
  std::ifstream f(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), {}};
}

void Write(const std::filesystem::path& p, const std::string& bytes) {
  std::ofstream f(p, std::ios::binary | std::ios::trunc);
  f << bytes;
}

TEST(SoundCache, KeepsSamplesAndReadsThemBack) {
  test::TempDir dir;
  SoundCache cache(dir / "cache");
  const auto key = SoundCache::Key("song a", kRate);
  EXPECT_NE(key, SoundCache::Key("song b", kRate));
  EXPECT_NE(key, SoundCache::Key("song a", kRate * 2));
  Pcm16 out;
  EXPECT_FALSE(cache.Load(key, kRate, 100, out));  // nothing kept yet
  cache.Store(key, kRate, Samples(100));
  ASSERT_TRUE(cache.Load(key, kRate, 100, out));
  EXPECT_EQ(out, Samples(100));
}

// Every file that does not match what is asked for is refused with a warning.
TEST(SoundCache, RefusesFilesThatDoNotMatch) {
  test::TempDir dir;
  SoundCache cache(dir / "cache");
  const auto key = SoundCache::Key("song", kRate);
  cache.Store(key, kRate, Samples(100));
  const auto file = cache.FileFor(key);
  const std::string good = Bytes(file);
  struct Case {
    const char* what;
    std::function<void()> spoil;
    int rate = kRate;
    std::int64_t frames = 100;
  };
  const Case cases[] = {
      {"other length asked", [] {}, kRate, 99},
      {"other rate asked", [] {}, kRate * 2, 100},
      {"truncated", [&] { Write(file, good.substr(0, good.size() - 2)); }},
      {"grown", [&] { Write(file, good + "xx"); }},
      {"header only", [&] { Write(file, good.substr(0, 32)); }},
      {"empty", [&] { Write(file, ""); }},
      {"bad magic", [&] { std::string b = good; b[0] = 'X'; Write(file, b); }},
      {"other version", [&] { std::string b = good; b[4] = 9; Write(file, b); }},
      {"other key", [&] { std::string b = good; b[8] ^= 1; Write(file, b); }},
      {"a folder", [&] { std::filesystem::remove(file); std::filesystem::create_directory(file); }},
      {"a FIFO", [&] { std::filesystem::remove_all(file); ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); }},
      {"a link to a device", [&] { std::filesystem::remove_all(file); std::filesystem::create_symlink("/dev/zero", file); }},
  };
  for (const Case& c : cases) {
    std::filesystem::remove_all(file);
    Write(file, good);
    c.spoil();
    LogCapture log;
    Pcm16 out;
    EXPECT_FALSE(cache.Load(key, c.rate, c.frames, out)) << c.what;
    EXPECT_TRUE(log.Contains("rendering it again")) << c.what;
  }
}

// A song made a piece at a time reaches its file scaled and as 16-bit, whatever order the
// pieces come in; one that cannot be made leaves nothing behind, not even its float pieces.
TEST(SoundCache, KeepsASongMadeInPieces) {
  test::TempDir dir;
  SoundCache cache(dir / "cache");
  const std::int64_t frames = 70000;  // more than one conversion step
  std::vector<float> samples(static_cast<size_t>(frames) * 2);
  for (size_t i = 0; i < samples.size(); ++i) samples[i] = std::sin(static_cast<float>(i) * 0.001f) * 1.5f;
  const float gain = 0.8f;  // some samples still clip
  auto render = [&](std::vector<std::int64_t> starts, bool ok) {
    return [&samples, starts, ok, gain](const SoundCache::Sink& sink, float& g) {
      for (size_t k = 0; k < starts.size(); ++k) {
        const std::int64_t end = k + 1 < starts.size() ? starts[k + 1] : static_cast<std::int64_t>(samples.size() / 2);
        sink(starts[k], samples.data() + starts[k] * 2, end - starts[k]);
      }
      g = gain;
      return ok;
    };
  };
  std::vector<float> scaled = samples;
  for (float& v : scaled) v *= gain;
  const auto key = SoundCache::Key("pieces", kRate);
  // The start last, as a song's comes.
  ASSERT_TRUE(cache.StoreRendered(key, kRate, frames, [&](const SoundCache::Sink& sink, float& g) {
    sink(5000, samples.data() + 10000, 40000);
    sink(45000, samples.data() + 90000, frames - 45000);
    sink(0, samples.data(), 5000);
    g = gain;
    return true;
  }));
  Pcm16 out;
  ASSERT_TRUE(cache.Load(key, kRate, frames, out));
  EXPECT_EQ(out, ToPcm16(scaled));

  const auto other = SoundCache::Key("failed", kRate);
  {
    LogCapture log;
    EXPECT_FALSE(cache.StoreRendered(other, kRate, frames, render({0, 1000}, false)));
    EXPECT_TRUE(log.Contains("song not cached"));
  }
  EXPECT_FALSE(std::filesystem::exists(cache.FileFor(other)));
  size_t files = 0;
  for (const auto& e : std::filesystem::directory_iterator(dir / "cache")) files += e.path() != cache.FileFor(key);
  EXPECT_EQ(files, 0u) << "a half-made song was left in the folder";

  // Too long to keep, or nowhere to keep it: not made at all.
  bool called = false;
  auto note = [&](const SoundCache::Sink&, float&) { return called = true; };
  EXPECT_FALSE(cache.StoreRendered(other, kRate, static_cast<std::int64_t>(SoundCache::kMaxBytes / 4), note));
  EXPECT_FALSE(SoundCache(std::filesystem::path()).StoreRendered(other, kRate, frames, note));
  EXPECT_FALSE(called);
}

TEST(SoundCache, AnEmptyFolderCachesNothing) {
  SoundCache cache{std::filesystem::path()};
  cache.Store(1, kRate, Samples(10));
  Pcm16 out;
  EXPECT_FALSE(cache.Load(1, kRate, 10, out));
}

// The folder stays under its total size: the songs used longest ago go first, a song read back
// counts as used, other files are left alone, and the song just stored always stays.
TEST(SoundCache, KeepsTheFolderUnderItsTotalSize) {
  test::TempDir dir;
  const std::uint64_t fileBytes = 32 + 100 * 4;
  SoundCache cache(dir / "cache", 3 * fileBytes);
  auto key = [](int i) { return SoundCache::Key("song " + std::to_string(i), kRate); };
  auto kept = [&](int i) { return std::filesystem::exists(cache.FileFor(key(i))); };
  const auto now = std::filesystem::file_time_type::clock::now();
  for (int i = 0; i < 3; ++i) {
    cache.Store(key(i), kRate, Samples(100));
    std::filesystem::last_write_time(cache.FileFor(key(i)), now - std::chrono::minutes(30 - i));
  }
  ASSERT_TRUE(kept(0) && kept(1) && kept(2));
  Write(dir / "cache" / "notes.txt", std::string(5000, 'x'));
  Pcm16 out;
  ASSERT_TRUE(cache.Load(key(0), kRate, 100, out));  // played again: now the newest
  cache.Store(key(3), kRate, Samples(100));
  EXPECT_TRUE(kept(0));
  EXPECT_FALSE(kept(1));
  EXPECT_TRUE(kept(2));
  EXPECT_TRUE(kept(3));
  EXPECT_TRUE(std::filesystem::exists(dir / "cache" / "notes.txt"));

  SoundCache tiny(dir / "cache", 1);
  tiny.Store(key(4), kRate, Samples(100));
  EXPECT_FALSE(kept(0) || kept(2) || kept(3));
  EXPECT_TRUE(kept(4));
}

// A short sound costs nothing until it is first played; a song is made when its bank loads.
TEST(SoundCache, ClipCacheMakesAShortSoundWhenItIsFirstPlayed) {
  test::TempDir dir;
  ClipLibrary lib;
  lib.AddPatchText(R"({"click": {"seconds": 0.2, "layers": [{"type": "tone", "freq": 440, "length": 0.1}]}})");
  lib.AddSongText(R"({"tiny": {"bpm": 240, "bars": 1, "chords": ["C"], "parts": [{"role": "bass", "pattern": "root"}]}})");
  SoftMixer mixer(kRate);
  AudioClipCache clips(mixer, lib, true, SoundCache(dir / "cache"));
  const auto click = clips.Acquire("click");
  const auto song = clips.Acquire("tiny");
  ASSERT_NE(click, 0u);
  clips.WaitIdle();
  EXPECT_TRUE(mixer.IsClipPending(click));
  EXPECT_FALSE(mixer.IsClipPending(song));
  clips.Prepare(click);
  clips.Prepare(click);  // asked again while it is made: made once
  clips.WaitIdle();
  EXPECT_FALSE(mixer.IsClipPending(click));
  EXPECT_EQ(mixer.ClipFrames(click), kRate / 5);
}

// A song or long loop made for the cache plays as the clip rendered whole in memory (no cache
// folder), within rounding. The loop's events come before, between and after its beds, which
// all draw on one noise source.
TEST(SoundCache, ClipCacheClipFromItsFileSoundsAsInMemory) {
  test::TempDir dir;
  ClipLibrary lib;
  lib.AddSongText(R"({"tiny": {"bpm": 200, "bars": 2, "chords": ["C", "Am"], "parts": [
      {"role": "chords", "pattern": "arp", "wave": "pluck"}, {"role": "drums", "pattern": "lofi"},
      {"role": "vinyl"}]}})");
  lib.AddPatchText(R"({"loop": {"seconds": 5, "loop": true, "crossfade": 1, "peak": 0.4, "seed": 9, "layers": [
      {"type": "scatter", "density": 3, "gain": 0.4, "group": [1, 3], "groupGap": 0.05,
       "grain": {"type": "noise", "filter": "bandpass", "cutoff": 1500, "length": 0.03}},
      {"type": "noise", "color": "pink", "filter": "lowpass", "cutoff": 900, "width": 0.6, "gain": 0.5,
       "lfoRate": 0.3, "lfoDepth": 0.5},
      {"type": "notes", "wave": "bell", "release": 2, "notes": [["C5", 0.5, 0.3], ["G5", 4.2, 0.5]]},
      {"type": "tone", "wave": "sine", "freq": "C3", "gain": 0.2},
      {"type": "scatter", "density": 2, "gain": 0.3, "grain": {"type": "tone", "wave": "sine", "freq": 2000,
       "length": 0.05}}]}})");
  for (const char* name : {"tiny", "loop"}) {
    ASSERT_FALSE(lib.CacheDescription(name).empty()) << name;
    auto play = [&](SoundCache cache) {
      SoftMixer mixer(kRate);
      AudioClipCache clips(mixer, lib, true, std::move(cache));
      const auto id = clips.Acquire(name);
      clips.WaitIdle();
      const int n = static_cast<int>(mixer.ClipFrames(id));
      mixer.Start(id, VoiceStart{});
      std::vector<float> out(static_cast<size_t>(n) * 2);
      mixer.Mix(out.data(), n);
      return out;
    };
    const std::vector<float> inMemory = play(SoundCache(std::filesystem::path()));
    const std::vector<float> fromFile = play(SoundCache(dir / "cache"));
    ASSERT_TRUE(std::filesystem::exists(SoundCache(dir / "cache").FileFor(SoundCache::Key(lib.CacheDescription(name), kRate))))
        << name;
    ASSERT_EQ(fromFile.size(), inMemory.size()) << name;
    float worst = 0, loudest = 0;
    for (size_t i = 0; i < inMemory.size(); ++i) {
      worst = std::max(worst, std::fabs(fromFile[i] - inMemory[i]));
      loudest = std::max(loudest, std::fabs(inMemory[i]));
    }
    EXPECT_GT(loudest, 0.05f) << name;
    EXPECT_LE(worst, 1.5f / 32767.0f) << name;
  }
}

// A song rendered once is kept; a later start takes it from the cache, and a damaged copy is
// rendered again and replaced.
TEST(SoundCache, ClipCacheRendersASongOnceAndReplacesADamagedCopy) {
  test::TempDir dir;
  ClipLibrary lib;
  lib.AddSongText(R"({"tiny": {"bpm": 240, "bars": 1, "chords": ["C"], "parts": [{"role": "bass", "pattern": "root"}]}})");
  const std::string description = lib.CacheDescription("tiny");
  ASSERT_FALSE(description.empty());
  SoundCache cache(dir / "cache");
  const auto file = cache.FileFor(SoundCache::Key(description, kRate));
  Pcm16 first;
  {
    SoftMixer mixer(kRate);
    AudioClipCache clips(mixer, lib, true, cache);
    ASSERT_NE(clips.Acquire("tiny"), 0u);
    clips.WaitIdle();
    ASSERT_TRUE(std::filesystem::is_regular_file(file));
    ASSERT_TRUE(cache.Load(SoundCache::Key(description, kRate), kRate, mixer.ClipFrames(clips.Find("tiny")), first));
  }
  std::string bytes = Bytes(file);
  bytes.resize(bytes.size() / 2);
  Write(file, bytes);
  {
    LogCapture log;
    SoftMixer mixer(kRate);
    AudioClipCache clips(mixer, lib, true, cache);
    ASSERT_NE(clips.Acquire("tiny"), 0u);
    clips.WaitIdle();
    EXPECT_TRUE(log.Contains("rendering it again"));
    Pcm16 again;
    ASSERT_TRUE(cache.Load(SoundCache::Key(description, kRate), kRate, mixer.ClipFrames(clips.Find("tiny")), again));
    EXPECT_EQ(again, first);
  }
  EXPECT_TRUE(lib.CacheDescription("no such song").empty());
}

}  // namespace
}  // namespace zeve

namespace zeve {
namespace {

// A kept clip plays from its file exactly as from memory, looping across chunks, with only a few
// chunks read at a time; a file cut short under it plays silence, never a crash.
TEST(ClipStream, PlaysAsFromMemoryAndSurvivesAFileCutShort) {
  test::TempDir dir;
  SoundCache cache(dir / "cache");
  const std::int64_t frames = ClipStream::kChunkFrames * 6 + 123;
  Pcm16 pcm(static_cast<size_t>(frames) * 2);
  for (size_t i = 0; i < pcm.size(); ++i) pcm[i] = static_cast<std::int16_t>((i * 7919) % 60000 - 30000);
  const auto key = SoundCache::Key("stream", kRate);
  cache.Store(key, kRate, pcm);

  auto mixAll = [&](SoftMixer& m, SoftMixer::ClipId clip, int n) {
    VoiceStart s;
    s.loop = true;
    s.rate = 1.5f;  // in between samples, across chunk edges
    m.Start(clip, s);
    std::vector<float> out(static_cast<size_t>(n) * 2);
    m.Mix(out.data(), n);
    return out;
  };
  const int n = static_cast<int>(frames * 2);
  SoftMixer inMemory(kRate), streamed(kRate);
  ClipData data;
  data.frames = frames;
  data.pcm = pcm;
  const auto expected = mixAll(inMemory, inMemory.AddClip(std::move(data)), n);
  auto stream = cache.OpenStream(key, kRate, frames);
  ASSERT_NE(stream, nullptr);
  ClipStream* raw = stream.get();
  const auto id = streamed.AddPendingClip("stream", frames);
  streamed.SetClipStream(id, std::move(stream));
  EXPECT_FALSE(streamed.IsClipPending(id));
  EXPECT_EQ(mixAll(streamed, id, n), expected);
  EXPECT_LE(raw->ReadCount(), 24u);  // each chunk about once per pass, not once per sample

  std::filesystem::resize_file(cache.FileFor(key), 100);
  for (int c = 3; c <= 6; ++c) raw->Frame(ClipStream::kChunkFrames * c);  // the first chunk is no longer held
  const auto* frame = raw->Frame(1000);  // past the bytes left
  EXPECT_EQ(frame[0], 0);
  EXPECT_EQ(frame[1], 0);
  EXPECT_EQ(cache.OpenStream(key, kRate, frames), nullptr);  // no longer matches
  EXPECT_EQ(cache.OpenStream(key, kRate, frames + 1), nullptr);
}

}  // namespace
}  // namespace zeve
