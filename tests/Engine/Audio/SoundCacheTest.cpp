// Rendered songs kept in the cache folder: read back on a later start, and a damaged, foreign or
// odd file there is rendered again, never trusted.
#include "Engine/Audio/SoundCache.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "Engine/Audio/AudioClipCache.h"
#include "Engine/Audio/ClipLibrary.h"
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

TEST(SoundCache, AnEmptyFolderCachesNothing) {
  SoundCache cache{std::filesystem::path()};
  cache.Store(1, kRate, Samples(10));
  Pcm16 out;
  EXPECT_FALSE(cache.Load(1, kRate, 10, out));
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
