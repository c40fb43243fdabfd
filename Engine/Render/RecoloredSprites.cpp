#include "Engine/Render/RecoloredSprites.h"

#include <cstdio>
#include <unordered_map>
#include <vector>

#include "Engine/Core/EngineState.h"
#include "Engine/Render/RecolorPalette.h"

namespace zeve {
namespace {

struct Twin {
  RecolorPalette palette;
  const Sprite* sprite = nullptr;
};

struct Table {
  // By base sprite id and palette hash; a list only in the unlikely case two palettes collide.
  std::unordered_map<std::uint64_t, std::vector<Twin>> twins;
  std::unordered_map<std::uint32_t, RecolorPalette> paletteOfTwin;
  size_t count = 0;
  // The twins are sprites, which a new run starts without.
  void Reset() {
    twins.clear();
    paletteOfTwin.clear();
    count = 0;
  }
};

Table& T() { return EngineState::Of<Table>(); }

std::uint64_t KeyOf(std::uint32_t baseId, std::uint64_t hash) {
  return (hash * 0x9E3779B97F4A7C15ull) ^ baseId;
}

}  // namespace

const Sprite* RecoloredSprites::Get(const Sprite& base, const RecolorPalette& palette) {
  if (palette.empty()) return &base;
  Table& t = T();
  const std::uint64_t hash = palette.Hash();
  std::vector<Twin>& list = t.twins[KeyOf(base.id(), hash)];
  for (const Twin& twin : list)
    if (twin.palette == palette) return twin.sprite;
  // Sprite ids are never reused, so the name is new even after a reset.
  char tag[64];
  std::snprintf(tag, sizeof tag, "#recolor-%u-%016llx", base.id(), static_cast<unsigned long long>(hash));
  const Sprite* twin = Sprite::Twin(base, base.path() + tag);
  if (!twin) return &base;
  list.push_back({palette, twin});
  t.paletteOfTwin[twin->id()] = palette;
  t.count++;
  return twin;
}

void RecoloredSprites::ApplyTo(std::uint32_t spriteId, Bitmap& raster) {
  Table& t = T();
  if (t.paletteOfTwin.empty()) return;
  auto it = t.paletteOfTwin.find(spriteId);
  if (it != t.paletteOfTwin.end()) RecolorBitmap(raster, it->second);
}

bool RecoloredSprites::IsRecolored(std::uint32_t spriteId) { return T().paletteOfTwin.count(spriteId) > 0; }

size_t RecoloredSprites::Count() { return T().count; }

}  // namespace zeve
