#pragma once
// SpriteTextures: the textures of sprites as drawn. An SVG is rasterised at the size it is drawn
// (rounded up to a step of a quarter octave, so a zoom or a scale tween does not rasterise every
// frame) and kept per step; a PNG is one texture at its own size. Least recently drawn rasters
// go first when the cache passes its pixel budget.
//
// Small pictures are made at once. Large ones (backdrops) are rasterised on the worker pool, a
// strip at a time, each strip uploaded as it comes:
// until one is ready the nearest step already made is drawn instead, or nothing. A backdrop wider
// than the view is made only around the part the camera shows (GetPart). Textures are
// always created on the main thread. Finish() waits for the worker (screenshots, tests).
#include <cstdint>

#include "Engine/Render/RenderDevice.h"
#include "Engine/Render/Sprite.h"

namespace zeve {

struct SpriteTexture {
  TextureId texture = 0;
  int width = 0, height = 0;  // texture pixels
  bool opaqueWhite = false;   // every pixel is opaque white: multiplying by it changes nothing
  // A texture of part of the raster (DrawQuad's part): the raster is partW x partH and the
  // texture starts at its pixel (partX, partY). partW 0: the whole raster.
  int partX = 0, partY = 0, partW = 0, partH = 0;
};

// Part of a picture, in fractions of its width and height from its top-left corner.
struct PictureArea {
  float x0 = 0, y0 = 0, x1 = 1, y1 = 1;
};

class SpriteTextures {
 public:
  // The texture for drawing `sprite` with `pixelsPerSpritePixel` screen pixels per picture pixel.
  // Empty when nothing can be drawn yet, or the picture is unreadable (logged once per sprite).
  static SpriteTexture Get(RenderDevice& device, const Sprite& sprite, float pixelsPerSpritePixel);
  // The same for a picture drawn unrotated of which only `seen` shows: a large picture that can be
  // cut is made only around what is seen (plus a margin for a moving camera), and made again
  // around it when the camera takes it near the part's edge; meanwhile the part made so far is
  // drawn. Other pictures are made whole, as with Get.
  static SpriteTexture GetPart(RenderDevice& device, const Sprite& sprite, float pixelsPerSpritePixel,
                               const PictureArea& seen);
  // Raster step used for a scale (exposed for tests): 2^(step/4) >= scale.
  static int StepFor(float pixelsPerSpritePixel);
  // Rasters above this many pixels go to the worker (0: everything is made at once).
  static void SetAsyncThreshold(std::uint64_t pixels);
  // Worker rasters are made and uploaded in strips of about this many pixels (SVGs that allow it),
  // so a large picture is never held twice.
  static void SetStripPixels(std::uint64_t pixels);
  static void SetPixelBudget(std::uint64_t pixels);
  // Uploads finished rasters and evicts over budget; called once per frame.
  static void EndFrame(RenderDevice& device);
  // Waits until every raster asked for is ready and uploaded. True when any was waiting.
  static bool Finish(RenderDevice& device);
  static void Clear();  // forget all (the device closed); work in flight is dropped
  static size_t Count();
  // Bumped whenever a picture is made, so what was drawn with a stand-in can be told apart.
  static std::uint64_t Generation();
  // Bumped whenever a picture that was being made in the background is done (or failed): what
  // was drawn with a stand-in for it, or without it, looks different now.
  static std::uint64_t StandInsReplaced();
  static size_t Pending();
  // Texture pixels held by the cache, made pictures and parts alike (tests, diagnosis).
  static std::uint64_t HeldPixels();
};

}  // namespace zeve
