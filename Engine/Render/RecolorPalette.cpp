#include "Engine/Render/RecolorPalette.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <vector>
#include <nlohmann/json.hpp>

#include "Engine/Core/MathJson.h"

namespace zeve {
namespace {
bool SameRgb(Color32 a, Color32 b) { return a.r == b.r && a.g == b.g && a.b == b.b; }
std::uint64_t RgbKey(Color32 c) { return (std::uint64_t{c.r} << 16) | (std::uint64_t{c.g} << 8) | c.b; }
}  // namespace

bool RecolorPalette::empty() const {
  for (const PaletteSwap& s : swaps)
    if (!SameRgb(s.from, s.to)) return false;
  return true;
}

std::uint64_t RecolorPalette::Hash() const {
  std::uint64_t h = 1469598103934665603ull;  // FNV-1a over the swaps' colours
  for (const PaletteSwap& s : swaps) {
    for (std::uint64_t v : {RgbKey(s.from), RgbKey(s.to)}) {
      h ^= v;
      h *= 1099511628211ull;
    }
  }
  return h;
}

bool RecolorPalette::Find(Color32 rgb, Color32& to) const {
  for (const PaletteSwap& s : swaps)
    if (SameRgb(s.from, rgb)) {
      to = s.to;
      return true;
    }
  return false;
}

void from_json(const nlohmann::json& j, RecolorPalette& palette) {
  if (!j.is_array())
    throw nlohmann::json::type_error::create(302, "a palette is a list of {\"from\": colour, \"to\": colour}", &j);
  RecolorPalette out;
  for (const auto& item : j) {
    if (!item.is_object() || !item.contains("from") || !item.contains("to"))
      throw nlohmann::json::type_error::create(302, "palette entry without \"from\" and \"to\": " + item.dump(), &item);
    out.swaps.push_back({item.at("from").get<Color32>(), item.at("to").get<Color32>()});
  }
  palette = std::move(out);
}

void to_json(nlohmann::json& j, const RecolorPalette& palette) {
  j = nlohmann::json::array();
  for (const PaletteSwap& s : palette.swaps) j.push_back({{"from", s.from}, {"to", s.to}});
}

// The recolouring pass.
namespace {

// How far (in 0..255 steps of red, green and blue) a pixel may lie from a blend of two plain
// colours and still count as that blend: rounding and a third colour at a corner stay within.
constexpr float kBlendTolerance = 18.0f;
// Plain colours beyond this many are ignored (flat art has a handful per part).
constexpr size_t kMaxPlainColours = 40;

struct Rgb {
  float r = 0, g = 0, b = 0;
  Rgb operator-(Rgb o) const { return {r - o.r, g - o.g, b - o.b}; }
  Rgb operator+(Rgb o) const { return {r + o.r, g + o.g, b + o.b}; }
  Rgb operator*(float s) const { return {r * s, g * s, b * s}; }
  float Dot(Rgb o) const { return r * o.r + g * o.g + b * o.b; }
};

std::uint32_t Key(Color32 c) { return (std::uint32_t{c.r} << 16) | (std::uint32_t{c.g} << 8) | c.b; }
Rgb ToRgb(Color32 c) { return {float(c.r), float(c.g), float(c.b)}; }
Rgb FromKey(std::uint32_t k) { return {float((k >> 16) & 255), float((k >> 8) & 255), float(k & 255)}; }
std::uint8_t Channel(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 255.0f))); }

struct Plain {
  Rgb colour;
  Rgb mapped;    // what it becomes
  bool swapped;  // a palette colour
};

// Where c lies on the segment a..b: the blend weight of a and the squared distance to it.
float Project(Rgb c, Rgb a, Rgb b, float& weightOfA) {
  Rgb ab = a - b;
  float len2 = ab.Dot(ab);
  weightOfA = len2 > 0 ? std::clamp((c - b).Dot(ab) / len2, 0.0f, 1.0f) : 1.0f;
  Rgb off = c - (b + ab * weightOfA);
  return off.Dot(off);
}

bool IsBlendOf(Rgb c, const std::vector<Plain>& plains) {
  const float tol2 = kBlendTolerance * kBlendTolerance;
  for (size_t i = 0; i < plains.size(); ++i)
    for (size_t j = i; j < plains.size(); ++j) {
      float w;
      if (Project(c, plains[i].colour, plains[j].colour, w) <= tol2) return true;
    }
  return false;
}

std::vector<Plain> PlainColours(const Bitmap& bitmap, const RecolorPalette& palette) {
  std::vector<Plain> plains;
  for (const PaletteSwap& s : palette.swaps) plains.push_back({ToRgb(s.from), ToRgb(s.to), true});

  std::unordered_map<std::uint32_t, int> counts;
  int opaque = 0;
  for (size_t i = 0; i + 3 < bitmap.pixels.size(); i += 4) {
    if (bitmap.pixels[i + 3] < 64) continue;  // edges against nothing keep the fill colour
    ++opaque;
    ++counts[Key({bitmap.pixels[i], bitmap.pixels[i + 1], bitmap.pixels[i + 2], 255})];
  }
  const int minCount = std::max(3, opaque / 400);
  std::vector<std::pair<int, std::uint32_t>> byCount;
  for (auto& [key, n] : counts)
    if (n >= minCount) byCount.push_back({n, key});
  std::sort(byCount.begin(), byCount.end(), [](auto& a, auto& b) { return a.first != b.first ? a.first > b.first : a.second < b.second; });
  // Most common first: a long straight edge repeats its blend, but never as often as the
  // colours it blends, so it is recognised as a blend of colours already taken.
  for (auto& [n, key] : byCount) {
    if (plains.size() >= kMaxPlainColours) break;
    Rgb c = FromKey(key);
    if (!IsBlendOf(c, plains)) plains.push_back({c, c, false});
  }
  return plains;
}

// The new colour of a pixel that is no plain colour: a blend of the two plain colours that it
// lies between, chosen among those next to it (a blend only mixes what touches it); unchanged
// unless one of the two is a palette colour.
Rgb MapBlend(Rgb c, const std::vector<const Plain*>& near) {
  float best = kBlendTolerance * kBlendTolerance;
  const Plain* a = nullptr;
  const Plain* b = nullptr;
  float weight = 1;
  for (size_t i = 0; i < near.size(); ++i)
    for (size_t j = i; j < near.size(); ++j) {
      float w;
      float d = Project(c, near[i]->colour, near[j]->colour, w);
      if (d < best) {
        best = d;
        a = near[i];
        b = near[j];
        weight = w;
      }
    }
  if (!a || (!a->swapped && !b->swapped)) return c;
  Rgb was = b->colour + (a->colour - b->colour) * weight;
  Rgb now = b->mapped + (a->mapped - b->mapped) * weight;
  return now + (c - was);  // keep what the blend does not explain (rounding)
}

// Anti-aliased edges are at most this many pixels from the plain colours they blend.
constexpr int kBlendReach = 2;

}  // namespace

void RecolorBitmap(Bitmap& bitmap, const RecolorPalette& palette) {
  if (palette.empty() || bitmap.empty()) return;
  const std::vector<Plain> plains = PlainColours(bitmap, palette);
  std::unordered_map<std::uint32_t, const Plain*> plainOf;
  for (const Plain& p : plains) plainOf.emplace(Key({Channel(p.colour.r), Channel(p.colour.g), Channel(p.colour.b), 255}), &p);
  // Which plain colour each pixel is, found once so the look-around below reads an array.
  std::vector<const Plain*> plainAtPixel(static_cast<size_t>(bitmap.width) * bitmap.height, nullptr);
  for (size_t i = 0; i < plainAtPixel.size(); ++i) {
    const std::uint8_t* q = &bitmap.pixels[i * 4];
    if (q[3] == 0) continue;
    auto it = plainOf.find(Key({q[0], q[1], q[2], 255}));
    if (it != plainOf.end()) plainAtPixel[i] = it->second;
  }
  auto plainAt = [&](int x, int y) { return plainAtPixel[static_cast<size_t>(y) * bitmap.width + x]; };
  std::vector<const Plain*> near;
  for (int y = 0; y < bitmap.height; ++y)
    for (int x = 0; x < bitmap.width; ++x) {
      std::uint8_t* p = &bitmap.pixels[(static_cast<size_t>(y) * bitmap.width + x) * 4];
      if (p[3] == 0) continue;
      Rgb now;
      if (const Plain* own = plainAt(x, y)) {
        if (!own->swapped) continue;
        now = own->mapped;
      } else {
        near.clear();
        bool anySwapped = false;
        for (int dy = -kBlendReach; dy <= kBlendReach; ++dy)
          for (int dx = -kBlendReach; dx <= kBlendReach; ++dx) {
            int nx = x + dx, ny = y + dy;
            if (nx < 0 || ny < 0 || nx >= bitmap.width || ny >= bitmap.height) continue;
            const Plain* n = plainAt(nx, ny);
            if (!n || std::find(near.begin(), near.end(), n) != near.end()) continue;
            near.push_back(n);
            anySwapped = anySwapped || n->swapped;
          }
        if (!anySwapped) continue;
        now = MapBlend(ToRgb({p[0], p[1], p[2], 255}), near);
      }
      p[0] = Channel(now.r);
      p[1] = Channel(now.g);
      p[2] = Channel(now.b);
    }
}

}  // namespace zeve
