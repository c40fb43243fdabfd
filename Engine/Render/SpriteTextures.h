#pragma once
// SpriteTextures: the textures of sprites as drawn. An SVG is rasterised at the size it is drawn
// (rounded up to a step of a quarter octave, so a zoom or a scale tween does not rasterise every
// frame) and kept per step; a PNG is one texture at its own size. Least recently drawn rasters
// go first when the cache passes its pixel budget.
#include <cstdint>
#include <unordered_map>

#include "Engine/Render/RenderDevice.h"
#include "Engine/Render/Sprite.h"

namespace zeve {

struct SpriteTexture {
  TextureId texture = 0;
  int width = 0, height = 0;  // texture pixels
};

class SpriteTextures {
 public:
  // The texture for drawing `sprite` with `pixelsPerSpritePixel` screen pixels per picture pixel.
  // Returns an empty result when the picture cannot be made (logged once per sprite).
  static SpriteTexture Get(RenderDevice& device, const Sprite& sprite, float pixelsPerSpritePixel);
  // Raster step used for a scale (exposed for tests): 2^(step/4) >= scale.
  static int StepFor(float pixelsPerSpritePixel);
  static void SetPixelBudget(std::uint64_t pixels);
  static void EndFrame(RenderDevice& device);  // evicts over budget; called once per frame
  static void Clear();                        // forget all (the device closed)
  static size_t Count();
};

}  // namespace zeve
