#pragma once
// SpriteRenderer: draws a sprite at its transform (position at the sprite's pivot, scale,
// rotation about z), tinted by `color`. Designer fields:
//   "sprite": "Background/Summer/Day/sky.svg", "color": "#FFFFFF", "flipX", "flipY",
//   "sortingLayerName", "sortingOrder", "blendMode": "Alpha" | "Additive" | "Multiply"
// A null sprite draws nothing.
#include "Engine/Core/MathJson.h"
#include "Engine/Render/BlendModeJson.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Render/Sprite.h"

namespace zeve {

class SpriteRenderer : public Renderer {
 public:
  const Sprite* sprite = nullptr;
  Color color = Color::White();
  bool flipX = false;
  bool flipY = false;
  BlendMode blendMode = BlendMode::Alpha;
  ZEVE_FIELDS_WITH_BASE(Renderer, sprite, color, flipX, flipY, blendMode)

  // Loads the sprite by asset path (null, logged, when missing).
  void SetSprite(const std::string& assetPath) { sprite = Sprite::Load(assetPath); }
  // Size in world units with the transform's scale.
  Vector2 WorldSize() const;

  void Render(const RenderView& view) override;
  void HashDrawState(DrawHash& hash) const override;
};

}  // namespace zeve
