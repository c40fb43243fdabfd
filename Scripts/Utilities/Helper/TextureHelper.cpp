#include "Scripts/Utilities/Helper/TextureHelper.h"

#include <algorithm>
#include <cstdint>

namespace Utilities::Helper {

float TextureHelper::GetBrightness(zeve::Color color) { return std::max({color.r, color.g, color.b}); }

zeve::Color32 TextureHelper::BlendColors(zeve::Color32 baseColor, zeve::Color32 newColor) {
  // The integer part of a * new + (1 - a) * base with a = alpha / 255, in exact integer
  // arithmetic: in floats, white over white came out 254.
  int alpha = newColor.a;
  auto mix = [alpha](std::uint8_t base, std::uint8_t over) {
    return static_cast<std::uint8_t>((over * alpha + base * (255 - alpha)) / 255);
  };
  return {mix(baseColor.r, newColor.r), mix(baseColor.g, newColor.g), mix(baseColor.b, newColor.b),
          std::max(baseColor.a, newColor.a)};
}

}  // namespace Utilities::Helper
