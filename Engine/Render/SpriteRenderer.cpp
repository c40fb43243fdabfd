/*
 * Draws the sprite through DrawSprite and hashes the fields that affect the picture, on top of
 * what the base renderer hashes.
 */
#include "Engine/Render/SpriteRenderer.h"

#include <cmath>

#include "Engine/Core/GameObject.h"
#include "Engine/Render/DrawHash.h"
#include "Engine/Render/SpriteDraw.h"

namespace zeve {

Vector2 SpriteRenderer::WorldSize() const {
  if (!sprite) return {};
  Vector3 s = transform().lossyScale();
  Vector2 w = sprite->worldSize();
  // A mirroring negative scale still gives a positive size: width 2 at scale -3 is 6.
  return {w.x * std::fabs(s.x), w.y * std::fabs(s.y)};
}

void SpriteRenderer::Render(const RenderView& view) {
  if (!sprite || color.a <= 0) return;
  const Transform& t = transform();
  DrawSprite(view, *sprite, t.position(), t.lossyScale(), t.rotationZ(), flipX, flipY, color, blendMode);
}

void SpriteRenderer::HashDrawState(DrawHash& h) const {
  Renderer::HashDrawState(h);
  h.Add(sprite);
  h.Add(color);
  h.Add(flipX);
  h.Add(flipY);
  h.Add(blendMode);
}

}  // namespace zeve
