#pragma once
// FontRaster: turns text into a white picture with SDL2_ttf, for world text (tint it when drawn).
#include <string>

#include "Engine/Render/Bitmap.h"

namespace zeve {

enum class TextAlignment { Left, Center, Right };

class FontRaster {
 public:
  // The font used when none is named: DejaVu Sans from the system's fonts.
  static const std::string& DefaultFontPath();
  // UTF-8 text, lines split at '\n', letters `pixelSize` pixels high (the em). With outline > 0
  // the letters are grown by that many pixels on every side (draw it under the plain text).
  static bool Render(const std::string& fontPath, int pixelSize, int outline, TextAlignment align,
                     const std::string& text, Bitmap& out, std::string* error = nullptr);
  // The same with a font file the program chose itself (a tool's system font), which designer
  // data may not name.
  static bool RenderFile(const std::string& fontFile, int pixelSize, int outline, TextAlignment align,
                         const std::string& text, Bitmap& out, std::string* error = nullptr);
  static void CloseAll();  // closes every font and the font library
};

}  // namespace zeve
