/*
 * Draws world-space text as one or two textured quads, with the outline behind the letters. Render
 * turns the world size into a stepped pixel size, asks Update for pictures of that size, and
 * stretches them by the leftover ratio to the exact size wanted. Update keeps a single raster and
 * remakes it only when an input of the picture or the device epoch differs, while tint and
 * position are applied at draw time.
 */
#include "Engine/Render/TextRenderer.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Render/DrawHash.h"
#include "Engine/Render/Graphics.h"
#include "Engine/Render/SpriteTextures.h"

namespace zeve {
namespace {
// Same quarter-octave steps as sprites, so a zoom does not remake the text every frame.
int Quantise(float pixels) {
  // 30 wanted pixels give step 20 and 2^(20/4) = 32, which Render then shrinks by 30/32. Past the
  // clamp, text larger than 512 pixels is magnified from a 512 picture.
  float stepped = std::pow(2.0f, SpriteTextures::StepFor(pixels) / 4.0f);
  return std::clamp(static_cast<int>(std::lround(stepped)), 4, 512);
}
}  // namespace

TextRenderer::~TextRenderer() { Free(); }

void TextRenderer::Free() {
  RenderDevice* d = Graphics::Device();
  // Textures made under an earlier epoch are only forgotten; their ids are not handed to the
  // current device.
  if (d && raster_.epoch == RenderDevice::Epoch()) {
    d->DestroyTexture(raster_.fill);
    d->DestroyTexture(raster_.outlineTex);
  }
  raster_.fill = raster_.outlineTex = 0;
}

bool TextRenderer::Update(RenderDevice& device, int pixelSize, int outline) {
  Raster& r = raster_;
  bool same = r.epoch == RenderDevice::Epoch() && r.pixelSize == pixelSize && r.outline == outline &&
              r.alignment == alignment && r.text == text && r.font == font;
  // A failure is remembered as well, so the same unusable font is not rendered again each frame.
  if (same) return !r.failed;
  Free();
  r.text = text;
  r.font = font;
  r.pixelSize = pixelSize;
  r.outline = outline;
  r.alignment = alignment;
  r.epoch = RenderDevice::Epoch();
  r.width = r.height = 0;
  Bitmap fill, ring;
  std::string error;
  bool ok = FontRaster::Render(font, pixelSize, 0, alignment, text, fill, &error) &&
            (outline <= 0 || FontRaster::Render(font, pixelSize, outline, alignment, text, ring, &error));
  if (!ok) {
    // Logged on the step from working to failing only; further failures stay silent until a render
    // succeeds.
    if (!r.failed) Log::Error("Text on " + gameObject().Path() + " cannot be drawn: " + error);
    r.failed = true;
    return false;
  }
  r.failed = false;
  // An empty picture counts as success with no texture, and Render stops at its check of
  // raster_.fill.
  if (fill.empty()) return true;
  r.fill = device.CreateTexture(fill);
  r.width = fill.width;
  r.height = fill.height;
  if (!ring.empty()) {
    r.outlineTex = device.CreateTexture(ring);
    r.ringWidth = ring.width;
    r.ringHeight = ring.height;
  }
  return true;
}

void TextRenderer::Render(const RenderView& view) {
  if (text.empty() || fontSize <= 0 || (color.a <= 0 && outlineColor.a <= 0)) return;
  const Transform& t = transform();
  Vector3 scale = t.lossyScale();
  float wanted = fontSize * view.pixelsPerUnit * std::fabs(scale.y);
  if (wanted < 1) return;
  int px = Quantise(wanted);
  // The px / wanted factor cancels the later stretch by k, so the outline keeps its world width. A
  // visible outline is at least one pixel.
  int outlinePx = outlineWidth > 0 ? std::max(1, static_cast<int>(std::lround(outlineWidth * view.pixelsPerUnit *
                                                                              std::fabs(scale.y) * px / wanted)))
                                   : 0;
  if (!Update(*view.device, px, outlinePx) || !raster_.fill) return;

  float k = wanted / px;  // picture pixels to screen pixels
  // The raster is sized by the vertical scale, so the width takes the x to y ratio: scale (2, 1)
  // doubles it. Signs are dropped, so a negative scale does not mirror the text.
  float sx = k * std::fabs(scale.x) / std::max(1e-6f, std::fabs(scale.y));
  float w = raster_.width * sx, h = raster_.height * k;
  Vector3 placed = t.position();
  placed.x += drawOffset.x;
  placed.y += drawOffset.y;
  Vector2 at = view.ToPixel(placed);
  // ax and ay run from the top-left corner of the letters to the anchor at the transform, in
  // screen pixels.
  float ax = alignment == TextAlignment::Left ? 0 : (alignment == TextAlignment::Right ? w : w * 0.5f);
  float ay = verticalAlignment == TextVerticalAlignment::Top ? 0
             : verticalAlignment == TextVerticalAlignment::Bottom ? h
                                                                  : h * 0.5f;
  const float ppu = std::max(1e-6f, view.pixelsPerUnit);
  const bool ringed = raster_.outlineTex && outlineColor.a > 0;
  // Recorded before the visibility test, so text outside the view still reports its box.
  boxSize_ = {(ringed ? raster_.ringWidth * sx : w) / ppu, (ringed ? raster_.ringHeight * k : h) / ppu};
  // Screen y runs down and world y up, hence the swapped order: top alignment has ay = 0 and a
  // centre h / 2 below the transform.
  boxCentre_ = {(w * 0.5f - ax) / ppu, (ay - h * 0.5f) / ppu};
  hasBox_ = true;
  if (!view.Touches(at, w + h, w + h)) return;

  DrawQuad q;
  q.angle = -t.rotationZ();
  if (raster_.outlineTex && outlineColor.a > 0) {
    // Half the size difference is the ring's overhang on each side: fill 100 and ring 106 wide
    // shift it by 3 at sx = 1. Position and pivot both move by it, so the two quads turn about the
    // same point.
    float ox = (raster_.ringWidth - raster_.width) * 0.5f * sx;
    float oy = (raster_.ringHeight - raster_.height) * 0.5f * k;
    q.texture = raster_.outlineTex;
    q.x = at.x - ax - ox;
    q.y = at.y - ay - oy;
    q.w = raster_.ringWidth * sx;
    q.h = raster_.ringHeight * k;
    q.cx = ax + ox;
    q.cy = ay + oy;
    // The outline fades with the letters: alpha 0.8 under a text alpha of 0.5 draws at 0.4.
    q.tint = Color32::From({outlineColor.r, outlineColor.g, outlineColor.b, outlineColor.a * color.a});
    view.device->Draw(q);
  }
  if (color.a <= 0) return;
  q.texture = raster_.fill;
  q.x = at.x - ax;
  q.y = at.y - ay;
  q.w = w;
  q.h = h;
  q.cx = ax;
  q.cy = ay;
  q.tint = Color32::From(color);
  view.device->Draw(q);
}

void TextRenderer::HashDrawState(DrawHash& h) const {
  Renderer::HashDrawState(h);
  h.Add(text);
  h.Add(fontSize);
  h.Add(color);
  h.Add(alignment);
  h.Add(verticalAlignment);
  h.Add(font);
  h.Add(outlineWidth);
  h.Add(outlineColor);
  h.Add(drawOffset);
}

bool TextRenderer::LastWorldBox(Vector2& centre, Vector2& size) const {
  if (!hasBox_) return false;
  centre = boxCentre_;
  size = boxSize_;
  return true;
}

}  // namespace zeve
