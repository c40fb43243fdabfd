#pragma once
// RecoloredSprites: sprites drawn in a palette's colours. Get gives a twin of the sprite (the
// same picture, size and pivot) whose rasters SpriteTextures recolours as it makes them, so a
// recoloured part is as crisp as its base at every zoom and every raster is recoloured once.
// One twin is made per sprite and palette and lives as long as sprites do (see Sprite).
// Asking again is a lookup without allocation, cheap enough to do every frame. Main thread.
//
//   renderer.sprite = RecoloredSprites::Get(*library->GetSprite("Cloth", "Walk_2"), palette);
#include <cstddef>
#include <cstdint>

#include "Engine/Render/Bitmap.h"
#include "Engine/Render/RecolorPalette.h"
#include "Engine/Render/Sprite.h"

namespace zeve {

class RecoloredSprites {
 public:
  // The base itself when the palette changes nothing.
  static const Sprite* Get(const Sprite& base, const RecolorPalette& palette);
  // Recolours a fresh raster of sprite `spriteId` when that sprite is a twin; SpriteTextures
  // calls it for every raster it makes.
  static void ApplyTo(std::uint32_t spriteId, Bitmap& raster);
  static bool IsRecolored(std::uint32_t spriteId);  // recolouring looks at neighbours: whole rasters only
  // Twins made so far.
  static size_t Count();
};

}  // namespace zeve
