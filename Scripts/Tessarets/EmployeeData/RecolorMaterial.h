#pragma once
// RecolorMaterial: a colour of an outfit part, hair or eyes, as the palette that turns the
// part's base colours into this colour. A material with an empty palette draws a part in its
// own colours. World figures and interface pictures both draw through RecoloredSprites.
#include "Engine/Data/DataAsset.h"
#include "Engine/Render/RecolorPalette.h"

namespace Tessarets::EmployeeData {

class RecolorMaterial : public zeve::DataAsset {
 public:
  zeve::RecolorPalette palette;
  ZEVE_ASSET_FIELDS(palette)
};

}  // namespace Tessarets::EmployeeData
