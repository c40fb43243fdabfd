#include "Engine/Audio/SoundCache.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "Engine/Core/Log.h"
#include "Engine/Core/Paths.h"

namespace zeve {
namespace {

constexpr char kMagic[4] = {'Z', 'S', 'C', '1'};
constexpr std::uint32_t kVersion = 1;  // bump when the renderers change what they make
constexpr size_t kHeaderBytes = 32;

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
  if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && *xdg == '/') return std::filesystem::path(xdg) / "zeve";
  if (const char* home = std::getenv("HOME"); home && *home == '/')
    return std::filesystem::path(home) / ".cache" / "zeve";
  return {};
}

std::uint64_t SoundCache::Key(const std::string& description, int sampleRate) {
  std::uint64_t h = 0xcbf29ce484222325ull;
  auto add = [&h](const void* data, size_t n) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < n; ++i) {
      h ^= p[i];
      h *= 0x100000001b3ull;
    }
  };
  add(&kVersion, sizeof kVersion);
  add(&sampleRate, sizeof sampleRate);
  add(description.data(), description.size());
  return h;
}

std::filesystem::path SoundCache::FileFor(std::uint64_t key) const {
  if (folder_.empty()) return {};
  char name[40];
  std::snprintf(name, sizeof name, "song-%016llx.pcm", static_cast<unsigned long long>(key));
  return folder_ / name;
}

bool SoundCache::Load(std::uint64_t key, int sampleRate, std::int64_t frames, Pcm16& out) const {
  const std::filesystem::path file = FileFor(key);
  if (file.empty() || frames <= 0) return false;
  std::error_code ec;
  if (!std::filesystem::exists(std::filesystem::symlink_status(file, ec))) return false;  // not made yet
  std::string bytes, error;
  if (!ReadFileBytes(file, bytes, kMaxBytes, &error)) {
    Log::Warning("Audio: cached song " + file.string() + " not used (" + error + "); rendering it again");
    return false;
  }
  Header h{};
  const std::uint64_t want = kHeaderBytes + static_cast<std::uint64_t>(frames) * 4;
  if (bytes.size() >= kHeaderBytes) std::memcpy(&h, bytes.data(), kHeaderBytes);
  if (bytes.size() != want || std::memcmp(h.magic, kMagic, 4) != 0 || h.version != kVersion || h.key != key ||
      h.sampleRate != static_cast<std::uint32_t>(sampleRate) || h.channels != 2 || h.frames != frames) {
    Log::Warning("Audio: cached song " + file.string() + " does not match its song; rendering it again");
    return false;
  }
  out.resize(static_cast<size_t>(frames) * 2);
  std::memcpy(out.data(), bytes.data() + kHeaderBytes, out.size() * sizeof(std::int16_t));
  return true;
}

void SoundCache::Store(std::uint64_t key, int sampleRate, const Pcm16& pcm) const {
  const std::filesystem::path file = FileFor(key);
  if (file.empty() || pcm.empty() || kHeaderBytes + pcm.size() * sizeof(std::int16_t) > kMaxBytes) return;
  Header h{};
  std::memcpy(h.magic, kMagic, 4);
  h.version = kVersion;
  h.key = key;
  h.sampleRate = static_cast<std::uint32_t>(sampleRate);
  h.channels = 2;
  h.frames = static_cast<std::int64_t>(pcm.size() / 2);
  std::string bytes(kHeaderBytes + pcm.size() * sizeof(std::int16_t), '\0');
  std::memcpy(bytes.data(), &h, kHeaderBytes);
  std::memcpy(bytes.data() + kHeaderBytes, pcm.data(), pcm.size() * sizeof(std::int16_t));
  std::string error;
  if (!WriteFileAtomic(file, bytes, &error)) Log::Warning("Audio: song not cached: " + error);
}

}  // namespace zeve
