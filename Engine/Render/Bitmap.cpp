/*
 * Converts between encoded pictures and plain RGBA bytes. SVG and PNG data is decoded from memory
 * into an SDL surface, which TakeSurface copies into the Bitmap and frees. Drawing part of an SVG
 * works on the text instead: ReadRoot finds what lies inside the root element, and FromSvgPart
 * wraps it in a new root the size of the part, scaled and shifted, and hands that to FromSvg.
 */
#include "Engine/Render/Bitmap.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "Engine/Core/Paths.h"

namespace zeve {
namespace detail {

// Copies any surface into the bitmap as RGBA32 and frees the surface (also used by FontRaster).
// With a size given, the picture is cut or padded (transparent) to exactly that size. Large
// pictures are copied once: no converted copy when the surface already is RGBA32.
bool TakeSurface(SDL_Surface* surface, Bitmap& out, std::string* error, int width, int height) {
  // The decoders' results are passed on unchecked, so a null surface means decoding failed and
  // SDL_image still holds the reason.
  if (!surface) {
    if (error) *error = IMG_GetError();
    return false;
  }
  SDL_Surface* rgba = surface;
  if (surface->format->format != SDL_PIXELFORMAT_RGBA32) {
    rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    // The original is freed whether or not the conversion worked, so this function owns the
    // surface on every path.
    SDL_FreeSurface(surface);
    if (!rgba) {
      if (error) *error = SDL_GetError();
      return false;
    }
  }
  out.width = width > 0 ? width : rgba->w;
  out.height = height > 0 ? height : rgba->h;
  // The zeroes are the padding: with 100 columns asked for and 99 drawn, the last one is not
  // copied and stays transparent.
  out.pixels.assign(static_cast<size_t>(out.width) * out.height * 4, 0);
  const int cols = std::min(out.width, rgba->w), rows = std::min(out.height, rgba->h);
  SDL_LockSurface(rgba);
  // Copied row by row because SDL may pad its rows: pitch is a row's length in bytes and can
  // exceed w * 4.
  for (int y = 0; y < rows; ++y)
    std::memcpy(out.pixels.data() + static_cast<size_t>(y) * out.width * 4,
                static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch,
                static_cast<size_t>(cols) * 4);
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return true;
}

}  // namespace detail

void Bitmap::Resize(int w, int h, Color32 fill) {
  width = w < 0 ? 0 : w;
  height = h < 0 ? 0 : h;
  // Old content does not survive, as the loop below overwrites every pixel.
  pixels.resize(static_cast<size_t>(width) * height * 4);
  for (size_t i = 0; i < pixels.size(); i += 4) {
    pixels[i] = fill.r;
    pixels[i + 1] = fill.g;
    pixels[i + 2] = fill.b;
    pixels[i + 3] = fill.a;
  }
}

Color32 Bitmap::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) return {0, 0, 0, 0};
  // Rows are packed, so with width 10 the pixel (3, 2) starts at byte (2 * 10 + 3) * 4 = 92.
  const std::uint8_t* p = pixels.data() + (static_cast<size_t>(y) * width + x) * 4;
  return {p[0], p[1], p[2], p[3]};
}

void Bitmap::Set(int x, int y, Color32 c) {
  if (x < 0 || y < 0 || x >= width || y >= height) return;
  std::uint8_t* p = pixels.data() + (static_cast<size_t>(y) * width + x) * 4;
  p[0] = c.r;
  p[1] = c.g;
  p[2] = c.b;
  p[3] = c.a;
}

bool Bitmap::FromSvg(const std::string& svgText, int w, int h, Bitmap& out, std::string* error) {
  if (w <= 0 || h <= 0) {
    if (error) *error = "size must be positive";
    return false;
  }
  // Checked before any decoding, with the product taken in 64 bits. 16384 x 4096 is exactly the
  // pixel cap and passes; 16384 x 4097 does not.
  if (w > kMaxRasterSide || h > kMaxRasterSide ||
      static_cast<std::int64_t>(w) * h > kMaxRasterPixels) {
    if (error)
      *error = std::to_string(w) + " x " + std::to_string(h) + " is larger than a picture is drawn (at most " +
               std::to_string(kMaxRasterSide) + " a side and " + std::to_string(kMaxRasterPixels) + " pixels)";
    return false;
  }
  // SDL reads the string in place, so the text has to outlive the load. The loader leaves the
  // stream open, hence the close.
  SDL_RWops* rw = SDL_RWFromConstMem(svgText.data(), static_cast<int>(svgText.size()));
  SDL_Surface* s = rw ? IMG_LoadSizedSVG_RW(rw, w, h) : nullptr;
  if (rw) SDL_RWclose(rw);
  // The rasteriser may round one side; keep the size we asked for so callers can rely on it.
  return detail::TakeSurface(s, out, error, w, h);
}

namespace {

struct SvgRoot {
  size_t contentBegin = 0, contentEnd = 0;  // what lies between <svg ...> and </svg>
  float width = 0, height = 0;
};

// Accepts "100", "100px" and "100 px". Other units such as "50%" or "10em" fail, since their size
// depends on something besides the number.
bool Number(const std::string& text, float& out) {
  char* end = nullptr;
  out = std::strtof(text.c_str(), &end);
  if (end == text.c_str()) return false;
  while (*end == ' ') ++end;
  return *end == '\0' || std::strcmp(end, "px") == 0;
}

// The root element's attributes one by one; false when the tag is not one we can cut.
bool ReadRoot(const std::string& text, SvgRoot& root) {
  const size_t open = text.find("<svg");
  if (open == std::string::npos) return false;
  const size_t close = text.find('>', open);
  // The last closing tag is taken, so a nested svg element stays part of the content. The test
  // below also turns away a self-closing root.
  const size_t end = text.rfind("</svg>");
  if (close == std::string::npos || end == std::string::npos || end < close || text[close - 1] == '/') return false;
  std::string viewBox;
  size_t i = open + 4;
  while (i < close) {
    while (i < close && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    if (i >= close) break;
    const size_t nameBegin = i;
    while (i < close && text[i] != '=' && !std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    const std::string name = text.substr(nameBegin, i - nameBegin);
    while (i < close && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    if (i >= close || text[i] != '=') return false;
    ++i;
    while (i < close && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    if (i >= close || (text[i] != '"' && text[i] != '\'')) return false;
    const size_t valueEnd = text.find(text[i], i + 1);
    // A '>' inside a quoted value puts close too early; the value then ends beyond it and the
    // picture is refused.
    if (valueEnd == std::string::npos || valueEnd > close) return false;
    const std::string value = text.substr(i + 1, valueEnd - i - 1);
    i = valueEnd + 1;
    if (name == "width") {
      if (!Number(value, root.width)) return false;
    } else if (name == "height") {
      if (!Number(value, root.height)) return false;
    } else if (name == "viewBox") {
      viewBox = value;
    } else if (name != "xmlns" && name != "xmlns:xlink" && name != "version" && name.rfind("data-", 0) != 0) {
      return false;  // anything else (a style, a fill, an aspect rule) may change the picture
    }
  }
  // Both sizes are required: a missing one is still 0 here. The negated test refuses NaN as well.
  if (!(root.width > 0) || !(root.height > 0)) return false;
  if (!viewBox.empty()) {
    float v[4];
    // Numbers may be separated by spaces or commas. Width 100 with a viewBox of "0 0 50 50" is
    // refused, because it would scale the content by 2 and the cut only knows the root's size.
    if (std::sscanf(viewBox.c_str(), "%f%*[ ,]%f%*[ ,]%f%*[ ,]%f", &v[0], &v[1], &v[2], &v[3]) != 4 || v[0] != 0 ||
        v[1] != 0 || v[2] != root.width || v[3] != root.height)
      return false;
  }
  root.contentBegin = close + 1;
  root.contentEnd = end;
  return true;
}

}  // namespace

bool Bitmap::CanCutRows(const std::string& svgText) {
  SvgRoot root;
  return ReadRoot(svgText, root);
}

bool Bitmap::FromSvgRows(const std::string& svgText, int w, int h, int y0, int rows, Bitmap& out, std::string* error) {
  return FromSvgPart(svgText, w, h, 0, y0, w, rows, out, error);
}

bool Bitmap::FromSvgPart(const std::string& svgText, int w, int h, int x0, int y0, int cols, int rows, Bitmap& out,
                         std::string* error) {
  SvgRoot root;
  // The whole size only has to be positive. The raster caps apply to the part, in FromSvg, so a
  // picture too large to draw at once can still be made in pieces.
  if (w <= 0 || h <= 0 || cols <= 0 || rows <= 0 || x0 < 0 || y0 < 0 || x0 + cols > w || y0 + rows > h ||
      !ReadRoot(svgText, root)) {
    if (error) *error = "the picture cannot be made in parts";
    return false;
  }
  // The scale the whole picture would be drawn at, moved by (x0, y0) and cut to the part.
  const float scale = std::min(static_cast<float>(w) / root.width, static_cast<float>(h) / root.height);
  char head[256];
  // Nine digits are enough to give the same float back. The new root is as large as the raster
  // asked for, so FromSvg adds no scaling of its own.
  std::snprintf(head, sizeof head,
                "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%d\" height=\"%d\">"
                "<g transform=\"matrix(%.9g 0 0 %.9g %d %d)\">",
                cols, rows, scale, scale, -x0, -y0);
  std::string part = head;
  part.append(svgText, root.contentBegin, root.contentEnd - root.contentBegin);
  part += "</g></svg>";
  return FromSvg(part, cols, rows, out, error);
}

bool Bitmap::FromPng(const std::string& bytes, Bitmap& out, std::string* error) {
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  SDL_Surface* s = rw ? IMG_LoadPNG_RW(rw) : nullptr;
  if (rw) SDL_RWclose(rw);
  return detail::TakeSurface(s, out, error, 0, 0);
}

bool Bitmap::LoadPng(const std::filesystem::path& path, Bitmap& out, std::string* error) {
  std::string bytes;
  if (!ReadFileBytes(path, bytes)) {
    if (error) *error = "cannot read " + path.string();
    return false;
  }
  return FromPng(bytes, out, error);
}

bool Bitmap::SavePng(const std::filesystem::path& path, std::string* error) const {
  if (empty()) {
    if (error) *error = "the picture is empty";
    return false;
  }
  // The surface borrows the pixels, so freeing it leaves the Bitmap intact. The cast only meets
  // SDL's signature; saving reads the pixels.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(pixels.data()), width, height, 32,
                                                      width * 4, SDL_PIXELFORMAT_RGBA32);
  if (!s) {
    if (error) *error = SDL_GetError();
    return false;
  }
  std::error_code ec;
  // An error here is not reported by itself; without the folder the save below fails and gives the
  // reason.
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
  int rc = IMG_SavePNG(s, path.c_str());
  SDL_FreeSurface(s);
  if (rc != 0) {
    if (error) *error = IMG_GetError();
    return false;
  }
  return true;
}

}  // namespace zeve
