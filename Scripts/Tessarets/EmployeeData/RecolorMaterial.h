#pragma once
// RecolorMaterial: a colour of an outfit part, hair or eyes, as the palette that turns the
// part's base colours into this colour. A material with an empty palette draws a part in its
// own colours. World figures and interface pictures both draw through RecoloredSprites.
#include <string_view>

#include "Engine/Core/Math.h"
#include "Engine/Data/DataAsset.h"
#include "Engine/Render/RecolorPalette.h"

namespace Tessarets::EmployeeData {

class RecolorMaterial : public zeve::DataAsset {
 public:
  zeve::RecolorPalette palette;
  ZEVE_ASSET_FIELDS(palette)
};

// An HTML colour code: "#" and 3, 4, 6 or 8 hex digits; false (out unchanged) for anything else.
bool ParseHtmlColor(std::string_view text, zeve::Color& out);
// The colour a swatch shows for a material: its name's second "_" piece as a colour code
// ("Cloth0_E6C14A_Mustard" is #E6C14A; a leading "#" in the piece is allowed). False, out
// unchanged, when the name carries none.
bool SwatchColorOf(std::string_view materialName, zeve::Color& out);

}  // namespace Tessarets::EmployeeData
