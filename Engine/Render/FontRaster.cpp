/*
 * Draws UTF-8 text into a white bitmap through SDL_ttf, keeping each opened font in a cache keyed
 * by path and size. Render turns a designer's font name into a file path and hands on to
 * RenderFile, which opens or reuses the font, sets its outline and alignment and renders. The
 * cached fonts are shared between calls, so both settings are applied anew for each text.
 */
#include "Engine/Render/FontRaster.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <map>

#include "Engine/Core/EngineState.h"
#include "Engine/Core/Paths.h"
#include "Engine/Render/FontChain.h"
#include "Engine/Render/GlyphAtlas.h"

namespace zeve {
namespace detail {
bool TakeSurface(SDL_Surface* surface, Bitmap& out, std::string* error, int width = 0, int height = 0);  // Bitmap.cpp
}
namespace {

// The program's own files, read once for the process: a run never changes them, so no reset.
struct OpenFonts {
  std::map<std::pair<std::string, int>, TTF_Font*> fonts;
};
std::map<std::pair<std::string, int>, TTF_Font*>& Fonts() { return EngineState::Of<OpenFonts>().fonts; }

// "" is the default font; anything else is a file under Assets/ (empty when it would leave it).
std::string Resolve(const std::string& path) {
  if (path.empty()) return FontRaster::DefaultFontPath();
  return Paths::AssetPath(path).string();
}

// A failed open is reported but not stored, so the next call tries the file again.
TTF_Font* Open(const std::string& path, int size, std::string* error) {
  if (!TTF_WasInit() && TTF_Init() != 0) {
    if (error) *error = std::string("cannot start the font library: ") + TTF_GetError();
    return nullptr;
  }
  auto key = std::make_pair(path, size);
  auto& fonts = Fonts();
  if (auto it = fonts.find(key); it != fonts.end()) return it->second;
  TTF_Font* f = TTF_OpenFont(path.c_str(), size);
  if (!f) {
    if (error) *error = "cannot open font " + path + ": " + TTF_GetError();
    return nullptr;
  }
  fonts[key] = f;
  return f;
}

}  // namespace

const std::string& FontRaster::DefaultFontPath() {
  static const std::string path = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  return path;
}

bool FontRaster::Render(const std::string& fontPath, int pixelSize, int outline, TextAlignment align,
                        const std::string& text, Bitmap& out, std::string* error) {
  // Empty text succeeds with an empty bitmap before the font is looked at, so a bad font name goes
  // unreported here.
  if (text.empty()) {
    out = Bitmap();
    return true;
  }
  const std::string file = Resolve(fontPath);
  if (file.empty()) {
    if (error) *error = "the font '" + fontPath + "' must be a file under Assets/";
    return false;
  }
  return RenderFile(file, pixelSize, outline, align, text, out, error);
}

bool FontRaster::RenderFile(const std::string& file, int pixelSize, int outline, TextAlignment align,
                            const std::string& text, Bitmap& out, std::string* error) {
  if (text.empty()) {
    out = Bitmap();
    return true;
  }
  TTF_Font* font = Open(file, pixelSize < 1 ? 1 : pixelSize, error);
  if (!font) return false;
  TTF_SetFontOutline(font, outline > 0 ? outline : 0);
  TTF_SetFontWrappedAlign(font, align == TextAlignment::Left    ? TTF_WRAPPED_ALIGN_LEFT
                                : align == TextAlignment::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                                : TTF_WRAPPED_ALIGN_CENTER);
  SDL_Color white{255, 255, 255, 255};
  // Wrap width 0 breaks lines only at newlines.
  SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), white, 0);
  // Leaves the cached font plain for its next user.
  TTF_SetFontOutline(font, 0);
  return detail::TakeSurface(s, out, error);
}

// Order matters: fonts must be closed while the library still runs, so TTF_Quit comes last. The
// map is emptied because its pointers are dead after closing; a later Open starts the library
// again.
void FontRaster::CloseAll() {
  // The interface's fonts and glyphs go with the font library.
  GlyphAtlas::Clear();
  FontChain::Close();
  for (auto& [key, f] : Fonts()) TTF_CloseFont(f);
  Fonts().clear();
  if (TTF_WasInit()) TTF_Quit();
}

}  // namespace zeve
