#pragma once
// GlobalLightSO: the settings of a global light; the same fields as every light.
#include "Scripts/Tessarets/Glow2D/LightBaseSO.h"

namespace Tessarets::Glow2D {

class GlobalLightSO : public LightBaseSO {};

}  // namespace Tessarets::Glow2D
