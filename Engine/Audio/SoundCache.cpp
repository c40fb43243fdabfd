/*
 * Stores rendered songs as files, each a 32-byte header followed by stereo 16-bit samples, and
 * hands them back whole or as a stream. Key hashes what the sound depends on, and FileFor turns
 * that into the file name. Load and OpenStream share OpenChecked, which accepts a file only when
 * its size and every header field match the request; anything else is logged and reported as a
 * miss. Store and StoreRendered write through WriteFileAtomic and then call Trim, which deletes
 * the songs unused for longest once the folder is over its limit. With no folder set, all of these
 * do nothing.
 */
#include "Engine/Audio/SoundCache.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>

#include "Engine/Core/Log.h"
#include "Engine/Core/Paths.h"

namespace zeve {
namespace {

constexpr char kMagic[4] = {'Z', 'S', 'C', '1'};
// It goes into both the key and the header, so after a bump old files are no longer looked up, and
// one found under a current name would still be refused.
constexpr std::uint32_t kVersion = 1;  // bump when the renderers change what they make
constexpr size_t kHeaderBytes = 32;

// Written and read as raw bytes, so the order and widths of the fields are the file format; the
// assertion below catches padding or a changed size.
struct Header {
  char magic[4];
  std::uint32_t version;
  std::uint64_t key;
  std::uint32_t sampleRate;
  std::uint32_t channels;
  std::int64_t frames;
};
static_assert(sizeof(Header) == kHeaderBytes);

}  // namespace

std::filesystem::path SoundCache::DefaultFolder() {
  // Relative values are passed over, as they would make the cache depend on the working directory.
  // When neither variable gives an absolute path the result is empty.
  if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && *xdg == '/') return std::filesystem::path(xdg) / "zeve";
  if (const char* home = std::getenv("HOME"); home && *home == '/')
    return std::filesystem::path(home) / ".cache" / "zeve";
  return {};
}

std::uint64_t SoundCache::Key(const std::string& description, int sampleRate) {
  // 64-bit FNV-1a: each byte is mixed in by xor and then multiplied, so the order of the bytes
  // matters.
  std::uint64_t h = 0xcbf29ce484222325ull;
  auto add = [&h](const void* data, size_t n) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < n; ++i) {
      h ^= p[i];
      h *= 0x100000001b3ull;
    }
  };
  add(&kVersion, sizeof kVersion);
  // The same song at another rate has other samples, so the rate must lead to another file.
  add(&sampleRate, sizeof sampleRate);
  add(description.data(), description.size());
  return h;
}

std::filesystem::path SoundCache::FileFor(std::uint64_t key) const {
  if (folder_.empty()) return {};
  // The longest name takes 25 characters and its terminator: 5 for the prefix, 16 hex digits and 4
  // for the ending.
  char name[40];
  std::snprintf(name, sizeof name, "song-%016llx.pcm", static_cast<unsigned long long>(key));
  return folder_ / name;
}

namespace {
bool ReadAll(int fd, void* data, size_t size) {
  auto* p = static_cast<char*>(data);
  while (size > 0) {
    const ssize_t n = ::read(fd, p, size);
    if (n < 0 && errno == EINTR) continue;
    // The end of the file counts as failure too, since a partly filled buffer is no use to the
    // callers.
    if (n <= 0) return false;
    p += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

// Opens the file and checks it holds what is asked for; the open descriptor is left at the first
// sample. Empty when it fits.
std::string OpenChecked(const std::filesystem::path& file, std::uint64_t key, int sampleRate, std::int64_t frames,
                        int& fdOut) {
  fdOut = -1;
  // O_NONBLOCK: a FIFO planted here must not wait for a writer; it is refused below.
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return std::strerror(errno);
  auto fail = [fd](const char* why) {
    ::close(fd);
    return std::string(why);
  };
  struct stat st {};
  // The open descriptor is examined, not the path, so what is checked is the very file that is
  // read afterwards.
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) return fail("not a regular file");
  // Four bytes a stereo frame: 44100 frames make 176400 bytes plus the header, 176432 in all.
  const std::uint64_t want = kHeaderBytes + static_cast<std::uint64_t>(frames) * 4;
  if (want > SoundCache::kMaxBytes) return fail("longer than a cached song may be");
  // An exact match is required, so a truncated file is caught before memory is set aside for its
  // samples.
  if (static_cast<std::uint64_t>(st.st_size) != want) return fail("its size does not match its song");
  Header h{};
  if (!ReadAll(fd, &h, kHeaderBytes)) return fail("cannot read its header");
  if (std::memcmp(h.magic, kMagic, 4) != 0 || h.version != kVersion || h.key != key ||
      h.sampleRate != static_cast<std::uint32_t>(sampleRate) || h.channels != 2 || h.frames != frames)
    return fail("its header does not match its song");
  ::futimens(fd, nullptr);  // used now: the last to go when the folder is trimmed
  fdOut = fd;
  return {};
}

// Reads the file straight into the samples (a song is never held twice). Empty when it fits.
std::string ReadInto(const std::filesystem::path& file, std::uint64_t key, int sampleRate, std::int64_t frames,
                     Pcm16& out) {
  int fd = -1;
  if (std::string problem = OpenChecked(file, key, sampleRate, frames, fd); !problem.empty()) return problem;
  out.resize(static_cast<size_t>(frames) * 2);
  const bool ok = ReadAll(fd, out.data(), out.size() * sizeof(std::int16_t));
  ::close(fd);
  if (!ok) {
    // Gives the memory back and leaves the caller with nothing half read.
    out = {};
    return "cannot read its samples";
  }
  return {};
}
}  // namespace

bool SoundCache::Load(std::uint64_t key, int sampleRate, std::int64_t frames, Pcm16& out) const {
  const std::filesystem::path file = FileFor(key);
  if (file.empty() || frames <= 0) return false;
  std::error_code ec;
  // A song not stored yet is an ordinary miss and passes without a warning. The link itself is
  // looked at, so a dangling link counts as present and goes on to the checks that log a problem.
  if (!std::filesystem::exists(std::filesystem::symlink_status(file, ec))) return false;  // not made yet
  const std::string problem = ReadInto(file, key, sampleRate, frames, out);
  if (problem.empty()) return true;
  Log::Warning("Audio: cached song " + file.string() + " not used (" + problem + "); rendering it again");
  return false;
}

std::unique_ptr<ClipStream> SoundCache::OpenStream(std::uint64_t key, int sampleRate, std::int64_t frames) const {
  const std::filesystem::path file = FileFor(key);
  if (file.empty() || frames <= 0) return nullptr;
  std::error_code ec;
  if (!std::filesystem::exists(std::filesystem::symlink_status(file, ec))) return nullptr;  // not made yet
  int fd = -1;
  const std::string problem = OpenChecked(file, key, sampleRate, frames, fd);
  // The descriptor passes to the stream here. The header size is given as the offset because the
  // stream reads at absolute positions and ignores where the descriptor stands.
  if (problem.empty()) return ClipStream::Open(fd, kHeaderBytes, frames);
  Log::Warning("Audio: cached song " + file.string() + " not used (" + problem + "); rendering it again");
  return nullptr;
}

namespace {
Header HeaderFor(std::uint64_t key, int sampleRate, std::int64_t frames) {
  Header h{};
  std::memcpy(h.magic, kMagic, 4);
  h.version = kVersion;
  h.key = key;
  h.sampleRate = static_cast<std::uint32_t>(sampleRate);
  h.channels = 2;
  h.frames = frames;
  return h;
}

// Positioned writes let pieces arrive in any order; the loop carries on after a short write or an
// interrupted one.
bool WriteAt(int fd, const void* data, size_t size, std::uint64_t offset) {
  const auto* p = static_cast<const char*>(data);
  while (size > 0) {
    const ssize_t n = ::pwrite(fd, p, size, static_cast<off_t>(offset));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    p += n;
    size -= static_cast<size_t>(n);
    offset += static_cast<std::uint64_t>(n);
  }
  return true;
}

bool ReadAt(int fd, void* data, size_t size, std::uint64_t offset) {
  auto* p = static_cast<char*>(data);
  while (size > 0) {
    const ssize_t n = ::pread(fd, p, size, static_cast<off_t>(offset));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    p += n;
    size -= static_cast<size_t>(n);
    offset += static_cast<std::uint64_t>(n);
  }
  return true;
}
}  // namespace

void SoundCache::Store(std::uint64_t key, int sampleRate, const Pcm16& pcm) const {
  const std::filesystem::path file = FileFor(key);
  if (file.empty() || pcm.empty() || kHeaderBytes + pcm.size() * sizeof(std::int16_t) > kMaxBytes) return;
  // The samples must be stereo, two values a frame; a mono-packed clip would be recorded at half
  // its length.
  const Header h = HeaderFor(key, sampleRate, static_cast<std::int64_t>(pcm.size() / 2));
  // Written from the samples themselves: a song is never held twice.
  const std::string_view pieces[] = {{reinterpret_cast<const char*>(&h), kHeaderBytes},
                                     {reinterpret_cast<const char*>(pcm.data()), pcm.size() * sizeof(std::int16_t)}};
  std::string error;
  if (!WriteFileAtomic(file, pieces, &error)) {
    Log::Warning("Audio: song not cached: " + error);
    return;
  }
  Trim(file);
}

// Works in two passes over one file, because the gain is known only when render returns: floats go
// to disk at 8 bytes a frame, then are scaled and packed to 4 bytes a frame in the same place.
// Memory holds one piece at a time, whatever the length of the song.
bool SoundCache::StoreRendered(std::uint64_t key, int sampleRate, std::int64_t frames,
                               const std::function<bool(const Sink&, float&)>& render) const {
  const std::filesystem::path file = FileFor(key);
  if (file.empty() || frames <= 0 || kHeaderBytes + static_cast<std::uint64_t>(frames) * 4 > kMaxBytes) return false;
  const Header h = HeaderFor(key, sampleRate, frames);
  constexpr std::uint64_t kFloatFrame = 2 * sizeof(float), kPcmFrame = 2 * sizeof(std::int16_t);
  auto fill = [&](int fd) {
    // Sized first, so a frame the render missed reads back as silence.
    if (::ftruncate(fd, static_cast<off_t>(kHeaderBytes + static_cast<std::uint64_t>(frames) * kFloatFrame)) != 0)
      return false;
    bool written = true;
    int writeError = 0;
    const Sink sink = [&](std::int64_t first, const float* samples, std::int64_t count) {
      // After a failed write later pieces are ignored, but render still runs to its end. Pieces
      // outside the song are dropped, and the next line cuts one that crosses its end.
      if (!written || first < 0 || count <= 0 || first >= frames) return;
      count = std::min(count, frames - first);
      if (!WriteAt(fd, samples, static_cast<size_t>(count) * kFloatFrame,
                   kHeaderBytes + static_cast<std::uint64_t>(first) * kFloatFrame)) {
        written = false;
        // Kept at once, because the rest of the render may overwrite errno before it is looked at.
        writeError = errno;
      }
    };
    float gain = 1;
    if (!render(sink, gain)) {
      errno = ECANCELED;
      return false;
    }
    if (!written) {
      errno = writeError;
      return false;
    }
    // To 16-bit from the front: a piece's samples land where floats were already read.
    constexpr std::int64_t kPiece = 1 << 15;
    std::vector<float> in(static_cast<size_t>(kPiece) * 2);
    Pcm16 out(in.size());
    // The second piece shows why this order works: its floats begin 262144 bytes after the header,
    // and its packed samples fill bytes 131072 up to 262144, where only floats of the first piece
    // were. Going from the back would overwrite floats not yet read.
    for (std::int64_t first = 0; first < frames; first += kPiece) {
      const std::int64_t count = std::min(kPiece, frames - first);
      const size_t n = static_cast<size_t>(count) * 2;
      if (!ReadAt(fd, in.data(), n * sizeof(float), kHeaderBytes + static_cast<std::uint64_t>(first) * kFloatFrame))
        return false;
      // The gain is applied before the clamp, so a peak of 2.0 with a gain of 0.5 becomes 32767
      // undistorted.
      for (size_t i = 0; i < n; ++i)
        out[i] = static_cast<std::int16_t>(std::lround(std::clamp(in[i] * gain, -1.0f, 1.0f) * 32767.0f));
      if (!WriteAt(fd, out.data(), n * sizeof(std::int16_t), kHeaderBytes + static_cast<std::uint64_t>(first) * kPcmFrame))
        return false;
    }
    // Cuts off the leftover float half, giving the exact size OpenChecked asks for: 44100 frames
    // shrink from 352832 to 176432 bytes. The header goes in only after the samples are converted.
    return ::ftruncate(fd, static_cast<off_t>(kHeaderBytes + static_cast<std::uint64_t>(frames) * kPcmFrame)) == 0 &&
           WriteAt(fd, &h, kHeaderBytes, 0);
  };
  std::string error;
  if (!WriteFileAtomic(file, fill, &error)) {
    Log::Warning("Audio: song not cached: " + error);
    return false;
  }
  Trim(file);
  return true;
}

// Takes the time of last writing as the time of last use, which holds because OpenChecked
// refreshes it on every successful open.
void SoundCache::Trim(const std::filesystem::path& keep) const {
  struct Kept {
    std::filesystem::path path;
    std::filesystem::file_time_type used;
    std::uint64_t size;
  };
  std::vector<Kept> songs;
  std::uint64_t total = 0;
  std::error_code ec;
  for (std::filesystem::directory_iterator it(folder_, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    // Only names of the form FileFor makes are touched, so other files in the folder are neither
    // counted nor deleted. The length test keeps the prefix and the ending from overlapping.
    if (name.rfind("song-", 0) != 0 || name.size() < 9 || name.compare(name.size() - 4, 4, ".pcm") != 0) continue;
    std::error_code e;
    if (!std::filesystem::is_regular_file(std::filesystem::symlink_status(it->path(), e))) continue;
    const std::uint64_t size = std::filesystem::file_size(it->path(), e);
    if (e) continue;
    const auto used = std::filesystem::last_write_time(it->path(), e);
    if (e) continue;
    total += size;
    // The song just written counts toward the total but is never a candidate, so it stays even
    // when it is over the limit by itself.
    if (it->path() != keep) songs.push_back({it->path(), used, size});
  }
  if (total <= totalBytes_) return;
  // Oldest first: with a limit of 100, a new song of 60 and older ones of 30 and 20, the total of
  // 110 drops to 80 once the 30 goes, if that was the older, and the 20 stays.
  std::sort(songs.begin(), songs.end(), [](const Kept& a, const Kept& b) { return a.used < b.used; });
  for (const Kept& k : songs) {
    if (total <= totalBytes_) break;
    std::error_code e;
    // A file that cannot be removed still counts, so the loop moves on to the next oldest to make
    // up the room.
    if (std::filesystem::remove(k.path, e)) total -= k.size;
  }
}

}  // namespace zeve
