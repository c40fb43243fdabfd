#pragma once
// Drawing one sprite into a view: shared by sprite renderers, particles and lights.
#include "Engine/Core/Math.h"
#include "Engine/Render/RenderView.h"
#include "Engine/Render/Sprite.h"

namespace zeve {

// Places the sprite's pivot at `position`; `scale` may be negative (a mirror); `rotation` is
// degrees counter-clockwise. Skips what lies outside the view.
void DrawSprite(const RenderView& view, const Sprite& sprite, Vector3 position, Vector3 scale, float rotation,
                bool flipX, bool flipY, Color color, BlendMode blend);

}  // namespace zeve
