#pragma once
// SoundCache: rendered songs kept in the player's cache folder ($XDG_CACHE_HOME/zeve, else
// ~/.cache/zeve), so a later start plays them at once instead of rendering them again. A file is
// named by a hash of the song's description and the sample rate, and its header repeats both
// with the length. The folder is outside input: only regular files under a size cap are read,
// and a file whose header or size does not match is reported as missing (it is rendered again
// and replaced). Safe to use from a worker thread. Kept clips are played from their files.
// The folder holds at most a total size of songs: after a store, the songs used longest ago
// (a file's modification time, refreshed whenever it is read) are removed until the rest fit.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "Engine/Audio/SoftMixer.h"

namespace zeve {

class SoundCache {
 public:
  // Largest file read: about six minutes of 48 kHz stereo.
  static constexpr std::uint64_t kMaxBytes = std::uint64_t{64} << 20;

  // Total size the folder may hold unless the audio project says otherwise.
  static constexpr std::uint64_t kDefaultTotalBytes = std::uint64_t{256} << 20;

  // An empty folder caches nothing.
  explicit SoundCache(std::filesystem::path folder = DefaultFolder(), std::uint64_t totalBytes = kDefaultTotalBytes)
      : folder_(std::move(folder)), totalBytes_(totalBytes) {}
  static std::filesystem::path DefaultFolder();
  const std::filesystem::path& folder() const { return folder_; }

  // The key of a description at a rate; changes whenever either does.
  static std::uint64_t Key(const std::string& description, int sampleRate);
  std::filesystem::path FileFor(std::uint64_t key) const;

  // True with `frames` stereo frames in out when a valid file is kept for the key.
  bool Load(std::uint64_t key, int sampleRate, std::int64_t frames, Pcm16& out) const;
  // A stream over a valid file kept for the key (null, with a warning when one is there but
  // does not match). The file may be replaced afterwards: the stream keeps the one it opened.
  std::unique_ptr<ClipStream> OpenStream(std::uint64_t key, int sampleRate, std::int64_t frames) const;
  // Keeps the samples (written atomically; a failure is logged and costs only the cache), then
  // removes the songs used longest ago while the folder's songs pass the total size. The song
  // just stored is never removed.
  void Store(std::uint64_t key, int sampleRate, const Pcm16& pcm) const;
  // Receives unscaled stereo frames [first, first + frames).
  using Sink = std::function<void(std::int64_t first, const float* samples, std::int64_t frames)>;
  // Keeps a song that is made a piece at a time: `render` hands every one of its `frames`
  // frames to the sink, in any order, and sets the gain they are played at (false: it could not
  // make them). The pieces wait in the file as float until the gain is known and are then turned
  // to 16-bit in place, so the song is never in memory whole. Then trims as Store does. False
  // (logged, nothing kept) when the song could not be made or written.
  bool StoreRendered(std::uint64_t key, int sampleRate, std::int64_t frames,
                     const std::function<bool(const Sink& sink, float& gain)>& render) const;
  std::uint64_t totalBytes() const { return totalBytes_; }

 private:
  void Trim(const std::filesystem::path& keep) const;

  std::filesystem::path folder_;
  std::uint64_t totalBytes_;
};

}  // namespace zeve
