#pragma once
// FontChain: the interface's fonts, one fallback chain (Data/Settings/Fonts.json): each code point
// is drawn with the first face of the chain that has it and does not skip it ("skipRanges") — the
// rounded Latin face, a plain Cyrillic face (the rounded one's Cyrillic reads as cursive), then the CJK face (its Japanese, simplified or traditional Chinese forms, by the current
// language), then a wide fallback. Faces are found through fontconfig by family name, else at the
// listed paths. A bold variant is a face of its own when the chain names one, else the regular
// face made bold by the font library.
//
// Sizes are whole pixels (the em). Metrics and coverage answers are cached in room taken when the
// chain loads, so laying out text allocates nothing once its sizes are open. Works without a
// window. Main thread only.
#include <cstdint>
#include <string>
#include <vector>

struct _TTF_Font;

namespace zeve {

struct GlyphMetrics {
  int minX = 0, maxX = 0, minY = 0, maxY = 0;  // pixels about the pen (y up)
  int advance = 0;
};

struct FaceLine {
  int ascent = 0, descent = 0;  // pixels above and below the baseline (descent positive)
};

class FontChain {
 public:
  static constexpr int kMaxSize = 400;

  // Reads the chain (lazily on first use); false when no face of it could be opened.
  static bool Load();
  static bool LoadFrom(const std::string& settingsPath);
  // Follows the language (CJK forms); called by the text system on a language change.
  static void SetLanguage(const std::string& code);
  static const std::string& language();

  // The face that draws `cp` (bold or regular); the first face when none has it.
  static int FaceFor(char32_t cp, bool bold);
  static bool Metrics(int face, int pixelSize, char32_t cp, GlyphMetrics& out);
  static int Kerning(int face, int pixelSize, char32_t left, char32_t right);
  static FaceLine Line(int face, int pixelSize);
  // The open font for a face at a size (null when it cannot be opened); the glyph atlas draws with it.
  static _TTF_Font* Font(int face, int pixelSize);
  // Whether any face of the chain has the code point.
  static bool Covers(char32_t cp);

  // "Name: family (file#index)" per face in use, for logs and tests.
  static std::vector<std::string> Describe();
  static void Close();  // closes every font (tests, shutdown)
};

}  // namespace zeve
