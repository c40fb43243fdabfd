#pragma once
// RecolorPalette: which colours of a picture become which, for drawing one part of a figure in
// a chosen colour (a shirt's own red and its shade become a blue and a darker blue). In JSON:
//
//   [{"from": "#c8553d", "to": "#3d6fc8"}, {"from": "#9c3f2c", "to": "#2c4f9c"}]
//
// Only red, green and blue are compared and replaced; a pixel keeps its alpha.
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Render/Bitmap.h"

namespace zeve {

struct PaletteSwap {
  Color32 from;
  Color32 to;
  bool operator==(const PaletteSwap&) const = default;
};

class RecolorPalette {
 public:
  std::vector<PaletteSwap> swaps;

  // True when no swap changes a colour (the picture is drawn as it is).
  bool empty() const;
  // Equal palettes have equal hashes; caches of recoloured pictures are keyed by it.
  std::uint64_t Hash() const;
  // The colour `rgb` becomes when it is one of the `from` colours exactly; false otherwise.
  bool Find(Color32 rgb, Color32& to) const;
  bool operator==(const RecolorPalette&) const = default;
};

// A malformed palette throws nlohmann's type error (designer fields log and skip it).
void from_json(const nlohmann::json& j, RecolorPalette& palette);
void to_json(nlohmann::json& j, const RecolorPalette& palette);

// The CPU pass behind palette recolouring of sprite frames.
//
// Every pixel of a palette's `from` colour takes its `to` colour (alpha kept). Pixels that
// anti-aliasing blended from a `from` colour and another colour of the picture (the outline,
// the skin beside it, a second palette colour) are blended again from the new colours in the
// same proportion, so edges take the new colour too. Every other pixel (the outline, the skin,
// anything the palette does not name) keeps its colour exactly.
//
// The picture's plain colours are found from the picture itself: the colours that fill many
// fully opaque pixels and are not themselves a blend of two plainer ones. A blend is read as a
// mix of plain colours found within two pixels of it, so a skin edge far from the recoloured
// cloth is never taken for a blend of cloth. Cost: one pass, a small look-around per edge pixel.
void RecolorBitmap(Bitmap& bitmap, const RecolorPalette& palette);

}  // namespace zeve
