#include "Engine/Render/SpriteTextures.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "Engine/Core/Log.h"

namespace zeve {
namespace {

constexpr int kPngStep = 1 << 20;  // PNGs have one texture
constexpr int kMaxSide = 4096;

struct Key {
  std::uint32_t sprite;
  int step;
  bool operator==(const Key&) const = default;
};
struct KeyHash {
  size_t operator()(const Key& k) const { return (size_t{k.sprite} << 21) ^ static_cast<size_t>(k.step + 1024); }
};
struct Entry {
  SpriteTexture tex;
  std::uint64_t lastUse = 0;
};

struct State {
  std::unordered_map<Key, Entry, KeyHash> entries;
  std::set<std::uint32_t> failed;
  std::uint32_t epoch = 0;
  std::uint64_t frame = 0;
  std::uint64_t pixels = 0;
  std::uint64_t budget = 64ull * 1024 * 1024;  // pixels (256 MB of RGBA)
};

State& S() {
  static State s;
  return s;
}

void Sync() {
  State& s = S();
  if (s.epoch != RenderDevice::Epoch()) {
    s.entries.clear();
    s.pixels = 0;
    s.epoch = RenderDevice::Epoch();
  }
}

bool Make(RenderDevice& device, const Sprite& sprite, int step, SpriteTexture& out) {
  Bitmap bmp;
  std::string error;
  bool ok;
  if (sprite.format() == Sprite::Format::Png) {
    ok = Bitmap::FromPng(sprite.bytes(), bmp, &error);
  } else {
    float scale = std::pow(2.0f, step / 4.0f);
    int w = std::clamp(static_cast<int>(std::ceil(sprite.width() * scale - 1e-3f)), 1, kMaxSide);
    int h = std::clamp(static_cast<int>(std::ceil(sprite.height() * scale - 1e-3f)), 1, kMaxSide);
    ok = Bitmap::FromSvg(sprite.bytes(), w, h, bmp, &error);
  }
  if (!ok) {
    if (S().failed.insert(sprite.id()).second) Log::Error("Cannot draw sprite '" + sprite.path() + "': " + error);
    return false;
  }
  out.texture = device.CreateTexture(bmp);
  out.width = bmp.width;
  out.height = bmp.height;
  return out.texture != 0;
}

}  // namespace

int SpriteTextures::StepFor(float scale) {
  if (!(scale > 0)) return -64;
  return static_cast<int>(std::ceil(std::log2(scale) * 4.0f - 1e-4f));
}

SpriteTexture SpriteTextures::Get(RenderDevice& device, const Sprite& sprite, float pixelsPerSpritePixel) {
  Sync();
  State& s = S();
  if (s.failed.count(sprite.id())) return {};
  Key key{sprite.id(), sprite.format() == Sprite::Format::Png ? kPngStep : StepFor(pixelsPerSpritePixel)};
  if (key.step != kPngStep) {
    // No picture wider than the limit, however far the camera zooms.
    float maxScale = kMaxSide / std::max(sprite.width(), sprite.height());
    key.step = std::min(key.step, StepFor(maxScale));
    key.step = std::max(key.step, -40);
  }
  auto it = s.entries.find(key);
  if (it == s.entries.end()) {
    SpriteTexture tex;
    if (!Make(device, sprite, key.step, tex)) return {};
    it = s.entries.emplace(key, Entry{tex, s.frame}).first;
    s.pixels += static_cast<std::uint64_t>(tex.width) * tex.height;
  }
  it->second.lastUse = s.frame;
  return it->second.tex;
}

void SpriteTextures::SetPixelBudget(std::uint64_t pixels) { S().budget = pixels; }

void SpriteTextures::EndFrame(RenderDevice& device) {
  State& s = S();
  s.frame++;
  if (s.pixels <= s.budget) return;
  std::vector<std::pair<std::uint64_t, Key>> byAge;
  for (auto& [k, e] : s.entries)
    if (e.lastUse + 1 < s.frame) byAge.push_back({e.lastUse, k});
  std::sort(byAge.begin(), byAge.end(), [](auto& a, auto& b) { return a.first < b.first; });
  for (auto& [age, k] : byAge) {
    if (s.pixels <= s.budget) break;
    auto it = s.entries.find(k);
    s.pixels -= static_cast<std::uint64_t>(it->second.tex.width) * it->second.tex.height;
    device.DestroyTexture(it->second.tex.texture);
    s.entries.erase(it);
  }
}

void SpriteTextures::Clear() {
  State& s = S();
  s.entries.clear();
  s.failed.clear();
  s.pixels = 0;
}

size_t SpriteTextures::Count() { return S().entries.size(); }

}  // namespace zeve
