#pragma once
// Colour arithmetic for sprites and palettes.
#include "Engine/Core/Math.h"

namespace Utilities::Helper {

class TextureHelper {
 public:
  // The value of the colour's hue-saturation-value form: its largest channel of red, green, blue.
  static float GetBrightness(zeve::Color color);
  // newColor laid over baseColor by newColor's alpha; the result keeps the larger alpha.
  static zeve::Color32 BlendColors(zeve::Color32 baseColor, zeve::Color32 newColor);
};

}  // namespace Utilities::Helper
