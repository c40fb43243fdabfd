#pragma once
// SoundCache: rendered songs kept in the player's cache folder ($XDG_CACHE_HOME/zeve, else
// ~/.cache/zeve), so a later start plays them at once instead of rendering them again. A file is
// named by a hash of the song's description and the sample rate, and its header repeats both
// with the length. The folder is outside input: only regular files under a size cap are read,
// and a file whose header or size does not match is reported as missing (it is rendered again
// and replaced). Safe to use from a worker thread.
#include <cstdint>
#include <filesystem>
#include <string>

#include "Engine/Audio/SoftMixer.h"

namespace zeve {

class SoundCache {
 public:
  // Largest file read: about six minutes of 48 kHz stereo.
  static constexpr std::uint64_t kMaxBytes = std::uint64_t{64} << 20;

  // An empty folder caches nothing.
  explicit SoundCache(std::filesystem::path folder = DefaultFolder()) : folder_(std::move(folder)) {}
  static std::filesystem::path DefaultFolder();
  const std::filesystem::path& folder() const { return folder_; }

  // The key of a description at a rate; changes whenever either does.
  static std::uint64_t Key(const std::string& description, int sampleRate);
  std::filesystem::path FileFor(std::uint64_t key) const;

  // True with `frames` stereo frames in out when a valid file is kept for the key.
  bool Load(std::uint64_t key, int sampleRate, std::int64_t frames, Pcm16& out) const;
  // Keeps the samples (written atomically; a failure is logged and costs only the cache).
  void Store(std::uint64_t key, int sampleRate, const Pcm16& pcm) const;

 private:
  std::filesystem::path folder_;
};

}  // namespace zeve
