/*
 * Turns glyphs into places on shared texture pages. Get looks a glyph up by a packed key and, on a
 * miss, rasterises it, trims it to its inked box and packs that into the last page, marking the
 * touched area dirty. Nothing reaches the device until PageTexture is asked for the page, which
 * then creates the texture or uploads the dirty rows. Pages and glyphs live until Clear, after
 * which earlier page numbers and glyph references are no longer valid.
 */
#include "Engine/Render/GlyphAtlas.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <memory>
#include <unordered_map>
#include <vector>

#include "Engine/Core/EngineState.h"
#include "Engine/Render/FontChain.h"

namespace zeve {
namespace {

constexpr int kWhite = 4;  // a white square at the page's top-left corner

// A page keeps only coverage: its texture is white with that alpha, built a strip at a time on
// upload, so a page is not held in full twice (a picture and its texture).
struct Page {
  std::vector<std::uint8_t> alpha;  // kPageSize × kPageSize
  // The first shelf starts to the right of the white block and counts as at least 5 pixels high,
  // so neither it nor the shelf below can overwrite the block.
  int shelfX = kWhite + 1, shelfY = 0, shelfH = kWhite + 1;
  TextureId texture = 0;
  std::uint32_t epoch = 0;
  bool dirty = true;
  RectI dirtyRect{0, 0, GlyphAtlas::kPageSize, GlyphAtlas::kPageSize};
};

struct State {
  // Held by pointer so that a Page reference stays good when the vector grows.
  std::vector<std::unique_ptr<Page>> pages;
  std::unordered_map<std::uint64_t, GlyphImage> glyphs;
  RenderDevice* device = nullptr;
};

State& S() { return EngineState::Of<State>(); }

// Packs face (8 bits), size (10), outline (6) and code point into separate bit fields; keys are
// distinct for faces up to 255, sizes up to 1023 and outlines up to 63.
std::uint64_t Key(int face, int size, int outline, char32_t cp) {
  return (static_cast<std::uint64_t>(face & 0xff) << 56) | (static_cast<std::uint64_t>(size & 0x3ff) << 46) |
         (static_cast<std::uint64_t>(outline & 0x3f) << 40) | cp;
}

Page& NewPage() {
  auto p = std::make_unique<Page>();
  p->alpha.assign(static_cast<size_t>(GlyphAtlas::kPageSize) * GlyphAtlas::kPageSize, 0);
  for (int y = 0; y < kWhite; ++y)
    for (int x = 0; x < kWhite; ++x) p->alpha[static_cast<size_t>(y) * GlyphAtlas::kPageSize + x] = 255;
  S().pages.push_back(std::move(p));
  return *S().pages.back();
}

void Touch(Page& p, int x, int y, int w, int h) {
  if (!p.dirty) {
    p.dirty = true;
    p.dirtyRect = {x, y, w, h};
    return;
  }
  int x0 = std::min(p.dirtyRect.x, x), y0 = std::min(p.dirtyRect.y, y);
  int x1 = std::max(p.dirtyRect.x + p.dirtyRect.w, x + w), y1 = std::max(p.dirtyRect.y + p.dirtyRect.h, y + h);
  p.dirtyRect = {x0, y0, x1 - x0, y1 - y0};
}

// A place for w×h pixels (with a pixel of space around), in the last page or a new one.
bool Place(int w, int h, int& page, int& x, int& y) {
  const int N = GlyphAtlas::kPageSize;
  if (w + 2 > N || h + 2 > N) return false;
  if (S().pages.empty()) NewPage();
  Page* p = S().pages.back().get();
  // Shelf packing: on a new page a 10×12 glyph goes to (5, 0), moving shelfX to 16 and shelfH to
  // 13. When a row is full the next shelf starts at y 13. Gaps left on earlier shelves and pages
  // are not revisited.
  if (p->shelfX + w + 1 > N) {
    p->shelfY += p->shelfH;
    p->shelfX = 0;
    p->shelfH = 0;
  }
  if (p->shelfY + h + 1 > N) {
    p = &NewPage();
  }
  x = p->shelfX;
  y = p->shelfY;
  p->shelfX += w + 1;
  p->shelfH = std::max(p->shelfH, h + 1);
  page = static_cast<int>(S().pages.size()) - 1;
  return true;
}

GlyphImage Rasterise(int face, int size, int outline, char32_t cp) {
  GlyphImage g;
  TTF_Font* font = FontChain::Font(face, size);
  if (!font || cp == U' ' || cp == U'\t' || cp == 0x3000) return g;
  TTF_SetFontOutline(font, outline);
  SDL_Surface* s = TTF_RenderGlyph32_Blended(font, cp, SDL_Color{255, 255, 255, 255});
  // The outline is a setting of the font itself, so it is put back before the metrics below are
  // read and before the font's next use.
  TTF_SetFontOutline(font, 0);
  if (!s) return g;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(s);
  if (!rgba) return g;
  // Keep only the inked part.
  int x0 = rgba->w, y0 = rgba->h, x1 = -1, y1 = -1;
  auto alpha = [&](int x, int y) { return static_cast<const std::uint8_t*>(rgba->pixels)[y * rgba->pitch + x * 4 + 3]; };
  for (int y = 0; y < rgba->h; ++y)
    for (int x = 0; x < rgba->w; ++x)
      if (alpha(x, y)) x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
  if (x1 >= 0) {
    int w = x1 - x0 + 1, h = y1 - y0 + 1, px = 0, py = 0, page = -1;
    if (Place(w, h, page, px, py)) {
      Page& p = *S().pages[static_cast<size_t>(page)];
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
          p.alpha[static_cast<size_t>(py + y) * GlyphAtlas::kPageSize + px + x] = alpha(x0 + x, y0 + y);
      Touch(p, px, py, w, h);
      int minx = 0;
      TTF_GlyphMetrics32(font, cp, &minx, nullptr, nullptr, nullptr, nullptr);
      g.page = page;
      g.x = px;
      g.y = py;
      g.w = w;
      g.h = h;
      // The trimmed margin is added back so the ink keeps its place relative to the pen: with minx
      // 1, outline 2 and x0 3 the offset is 0 - 2 + 3 = 1.
      g.offsetX = std::min(0, minx) - outline + x0;
      g.offsetY = TTF_FontAscent(font) + outline - y0;
    }
  }
  SDL_FreeSurface(rgba);
  return g;
}

// Uploads rows [y0, y1) of a page, a strip at a time.
bool UploadPageRows(RenderDevice& device, const Page& p, int y0, int y1) {
  constexpr int kStripRows = 64;
  const int n = GlyphAtlas::kPageSize;
  Bitmap strip;
  bool ok = true;
  for (int y = y0; y < y1; y += kStripRows) {
    const int rows = std::min(kStripRows, y1 - y);
    strip.Resize(n, rows, {255, 255, 255, 0});
    const std::uint8_t* a = p.alpha.data() + static_cast<size_t>(y) * n;
    for (size_t i = 0, count = static_cast<size_t>(n) * rows; i < count; ++i) strip.pixels[i * 4 + 3] = a[i];
    // The upload comes first in the expression so that later strips are still sent after one
    // fails.
    ok = device.UploadRows(p.texture, strip, y) && ok;
  }
  return ok;
}

}  // namespace

const GlyphImage& GlyphAtlas::Get(int face, int pixelSize, int outline, char32_t cp) {
  State& s = S();
  std::uint64_t k = Key(face, pixelSize, outline, cp);
  auto it = s.glyphs.find(k);
  if (it != s.glyphs.end()) return it->second;
  // Empty results are stored too, so a space or a glyph that failed is not rasterised again.
  // References into an unordered_map survive later insertions.
  return s.glyphs.emplace(k, Rasterise(face, pixelSize, outline, cp)).first->second;
}

TextureId GlyphAtlas::PageTexture(RenderDevice& device, int page) {
  State& s = S();
  if (page < 0 || page >= static_cast<int>(s.pages.size())) return 0;
  Page& p = *s.pages[static_cast<size_t>(page)];
  // A texture made in another device epoch, or on another device, is unusable here, so the page is
  // rebuilt whole from its coverage. On failure the texture stays 0 and the next call tries again.
  if (!p.texture || p.epoch != RenderDevice::Epoch() || s.device != &device) {
    s.device = &device;
    p.texture = device.CreateEmptyTexture(kPageSize, kPageSize);
    p.epoch = RenderDevice::Epoch();
    p.dirty = false;
    if (p.texture && !UploadPageRows(device, p, 0, kPageSize)) {
      device.DestroyTexture(p.texture);
      p.texture = 0;
    }
  } else if (p.dirty) {
    UploadPageRows(device, p, p.dirtyRect.y, p.dirtyRect.y + p.dirtyRect.h);
    p.dirty = false;
  }
  return p.texture;
}

void GlyphAtlas::WhiteUV(float& u, float& v) {
  // The middle of the block, (2, 2) in pixels, where filtering blends only white neighbours.
  u = v = (kWhite * 0.5f) / kPageSize;
}

int GlyphAtlas::PageCount() { return static_cast<int>(S().pages.size()); }
size_t GlyphAtlas::GlyphCount() { return S().glyphs.size(); }

void GlyphAtlas::Clear() {
  State& s = S();
  // Textures from an earlier epoch are skipped, as their ids no longer belong to this device.
  if (s.device && s.device->isOpen())
    for (auto& p : s.pages)
      if (p->texture && p->epoch == RenderDevice::Epoch()) s.device->DestroyTexture(p->texture);
  s.pages.clear();
  s.glyphs.clear();
}

}  // namespace zeve
