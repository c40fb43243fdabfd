#pragma once
// GlyphAtlas: every glyph the interface has drawn, rasterised once per face, size and outline into
// pages of 512×512 pixels (white, with coverage in alpha; text is tinted when drawn). A glyph is
// rasterised the first time it is asked for and kept; a page is uploaded to the device when it
// changed. Bold is a face of its own (FontChain). Each page keeps a block of white pixels for underlines and strike-through lines.
#include <cstdint>

#include "Engine/Render/RenderDevice.h"

namespace zeve {

struct GlyphImage {
  int page = -1;            // -1: nothing to draw (a space)
  int x = 0, y = 0;         // place in the page
  int w = 0, h = 0;         // pixels
  int offsetX = 0;          // left edge from the pen
  int offsetY = 0;          // top edge above the baseline
};

class GlyphAtlas {
 public:
  // Small pages: the title's glyphs fit in one, and a page costs its texture and its coverage.
  static constexpr int kPageSize = 512;

  // The glyph's picture; `outline` grows it by that many pixels on every side.
  static const GlyphImage& Get(int face, int pixelSize, int outline, char32_t cp);
  // The page's texture on the device, uploading what changed (0 when it cannot be made).
  static TextureId PageTexture(RenderDevice& device, int page);
  // Texture coordinates of a white pixel of the page (for lines drawn with the text).
  static void WhiteUV(float& u, float& v);
  static int PageCount();
  static size_t GlyphCount();
  static void Clear();  // forgets every glyph and page (tests)
};

}  // namespace zeve
