#pragma once
// Bitmap: RGBA pixels (8 bits a channel, not premultiplied) owned by the engine. Decoders fill
// it and the render device turns it into a texture, so only the device needs SDL.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "Engine/Core/Math.h"

namespace zeve {

class Bitmap {
 public:
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;  // width * height * 4 bytes, rows top to bottom

  void Resize(int w, int h, Color32 fill = {0, 0, 0, 0});
  bool empty() const { return width <= 0 || height <= 0; }
  Color32 At(int x, int y) const;
  void Set(int x, int y, Color32 c);

  // Rasterises SVG text at exactly w x h pixels (the picture is scaled to fit, keeping its shape).
  // Refuses sizes past the caps below: a damaged or hostile picture must not ask for gigabytes.
  static bool FromSvg(const std::string& svgText, int w, int h, Bitmap& out, std::string* error = nullptr);
  static constexpr int kMaxRasterSide = 16384;
  static constexpr std::int64_t kMaxRasterPixels = 8192LL * 8192LL;
  // Rows [y0, y0 + rows) of what FromSvg(svgText, w, h) makes, without making the rest, so a large
  // picture can be made and uploaded a strip at a time. Only for pictures CanCutRows accepts.
  static bool FromSvgRows(const std::string& svgText, int w, int h, int y0, int rows, Bitmap& out,
                          std::string* error = nullptr);
  // The cols x rows pixels from (x0, y0) on of what FromSvg(svgText, w, h) makes: the part of a
  // wide picture the camera can show. Only for pictures CanCutRows accepts.
  static bool FromSvgPart(const std::string& svgText, int w, int h, int x0, int y0, int cols, int rows, Bitmap& out,
                          std::string* error = nullptr);
  // Whether FromSvgRows can cut the picture: its root carries only its size (and a viewBox of
  // that size), so nothing else maps the picture onto the raster.
  static bool CanCutRows(const std::string& svgText);
  static bool FromPng(const std::string& bytes, Bitmap& out, std::string* error = nullptr);
  static bool LoadPng(const std::filesystem::path& path, Bitmap& out, std::string* error = nullptr);
  bool SavePng(const std::filesystem::path& path, std::string* error = nullptr) const;
};

}  // namespace zeve
