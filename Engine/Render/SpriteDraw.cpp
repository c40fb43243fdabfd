/*
 * Turns one sprite in world space into one textured quad in viewport pixels and hands it to the
 * view's device. Flat, tiny and out-of-view sprites return before a texture is asked for.
 */
#include "Engine/Render/SpriteDraw.h"

#include <algorithm>
#include <cmath>

#include "Engine/Render/SpriteTextures.h"

namespace zeve {

namespace {
// Passes that leave every pixel as it was: nothing seen through alpha 0, a multiply or modulate
// by white.
bool ChangesNothing(const SpriteTexture& tex, Color32 tint, BlendMode blend) {
  const bool white = tint.r == 255 && tint.g == 255 && tint.b == 255;
  switch (blend) {
    case BlendMode::Alpha:
    case BlendMode::Additive: return tint.a == 0;
    case BlendMode::Multiply: return white && tint.a == 255 && tex.opaqueWhite;
    case BlendMode::Modulate: return white && tex.opaqueWhite;
    case BlendMode::None: return false;
  }
  return false;
}
}  // namespace

void DrawSprite(const RenderView& view, const Sprite& sprite, Vector3 position, Vector3 scale, float rotation,
                bool flipX, bool flipY, Color color, BlendMode blend) {
  if (scale.x == 0 || scale.y == 0) return;
  const float unitsToPixels = view.pixelsPerUnit / sprite.pixelsPerUnit();
  const float w = sprite.width() * std::fabs(scale.x) * unitsToPixels;
  const float h = sprite.height() * std::fabs(scale.y) * unitsToPixels;
  if (w < 0.05f || h < 0.05f) return;
  // A negative scale mirrors the picture, and a flip flag on the same axis cancels it: flipX with
  // scale.x -2 draws unmirrored at twice the width.
  const bool fx = flipX != (scale.x < 0);
  const bool fy = flipY != (scale.y < 0);
  Vector2 pivot = sprite.pivot();
  // The pivot is mirrored too, so it still lands on position: 0.25 becomes 0.75.
  if (fx) pivot.x = 1 - pivot.x;
  if (fy) pivot.y = 1 - pivot.y;
  const Vector2 at = view.ToPixel(position);
  // Cull on the circle around the pivot that holds the picture whatever its rotation.
  const float reach = std::sqrt(w * w + h * h);
  if (!view.Touches(at, reach, reach)) return;

  DrawQuad q;
  q.cx = pivot.x * w;
  // The pivot counts from the bottom and the quad from the top, so pivot.y 0 with h 80 gives cy
  // 80.
  q.cy = (1 - pivot.y) * h;
  q.x = at.x - q.cx;
  q.y = at.y - q.cy;
  // The larger stretch decides the detail: 2 across and 0.5 down asks for 2.
  const float pixels = std::fmax(w / sprite.width(), h / sprite.height());
  SpriteTexture tex;
  if (rotation == 0) {
    // Unrotated, a picture larger than the view (a backdrop) needs only the part it shows.
    PictureArea seen{std::clamp(-q.x / w, 0.0f, 1.0f), std::clamp(-q.y / h, 0.0f, 1.0f),
                     std::clamp((static_cast<float>(view.viewport.w) - q.x) / w, 0.0f, 1.0f),
                     std::clamp((static_cast<float>(view.viewport.h) - q.y) / h, 0.0f, 1.0f)};
    // seen was measured on the quad as shown, but the part is cut from the unmirrored picture: 0
    // to 0.25 becomes 0.75 to 1.
    if (fx) seen = {1 - seen.x1, seen.y0, 1 - seen.x0, seen.y1};
    if (fy) seen = {seen.x0, 1 - seen.y1, seen.x1, 1 - seen.y0};
    tex = SpriteTextures::GetPart(*view.device, sprite, pixels, seen);
  } else {
    tex = SpriteTextures::Get(*view.device, sprite, pixels);
  }
  if (!tex.texture) return;
  const Color32 tint = Color32::From(color);
  if (ChangesNothing(tex, tint, blend)) return;
  q.texture = tex.texture;
  q.partX = tex.partX;
  q.partY = tex.partY;
  q.partW = tex.partW;
  q.partH = tex.partH;
  q.w = w;
  q.h = h;
  // World y points up and pixel y down, which reverses the sense of a turn.
  q.angle = -rotation;
  q.flipX = fx;
  q.flipY = fy;
  q.tint = tint;
  q.blend = blend;
  view.device->Draw(q);
}

}  // namespace zeve
