#pragma once
// Sprite: a picture from Assets/ (SVG or PNG) with its size, pivot and pixels per unit. A path
// "@mount/file.png" names a picture of a mounted folder (Paths::Mount).
//
// Sprites are loaded once by asset path ("Background/Summer/Day/sky.svg") and live until
// Sprite::ClearAll, so a `const Sprite*` may be kept anywhere. Loading reads only the file's
// header (size, pivot): pixels are made when the sprite is first drawn, so headless runs never
// decode pictures. A missing or unreadable file is logged once and loads as null.
//
// SVG roots may carry two optional attributes:
//   data-pivot="0.5 0"            pivot in 0..1 of width and height, from the bottom-left
//   data-pixels-per-unit="100"    how many picture pixels make one world unit
//   data-raster-limit="8"         never rasterise wider or taller than this (flat colour fills
//                                 stretched over the screen need no detail)
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "Engine/Core/Math.h"

namespace zeve {

class Sprite {
 public:
  enum class Format { Svg, Png };

  static const Sprite* Load(const std::string& assetPath);
  // A sprite made from SVG text in memory (tests, generated art). Replaces one of that name.
  static const Sprite* FromSvgText(const std::string& name, const std::string& svgText);
  // A second sprite with the base's picture under a new name and id (recoloured twins).
  static const Sprite* Twin(const Sprite& base, const std::string& name);
  static void ClearAll();  // tests; every Sprite pointer dies

  const std::string& path() const { return path_; }
  Format format() const { return format_; }
  std::uint32_t id() const { return id_; }
  float width() const { return width_; }    // picture pixels
  float height() const { return height_; }  // picture pixels
  Vector2 pivot() const { return pivot_; }
  float pixelsPerUnit() const { return pixelsPerUnit_; }
  int rasterLimit() const { return rasterLimit_; }  // 0: none
  // Size in world units at scale 1.
  Vector2 worldSize() const { return {width_ / pixelsPerUnit_, height_ / pixelsPerUnit_}; }
  // The file's bytes (kept so other raster sizes need no disk read).
  const std::string& bytes() const { return bytes_; }

  Sprite(const Sprite&) = delete;
  Sprite& operator=(const Sprite&) = delete;

 private:
  Sprite() = default;
  static bool ReadSvgHeader(const std::string& text, Sprite& s, std::string& error);
  static bool ReadPngHeader(const std::string& bytes, Sprite& s, std::string& error);
  friend struct SpriteRegistry;

  std::string path_;
  std::string bytes_;
  Format format_ = Format::Svg;
  std::uint32_t id_ = 0;
  float width_ = 0, height_ = 0;
  Vector2 pivot_{0.5f, 0.5f};
  float pixelsPerUnit_ = 100;
  int rasterLimit_ = 0;
};

// Designer fields name sprites by asset path; "" or null is no sprite.
void from_json(const nlohmann::json& j, const Sprite*& sprite);
void to_json(nlohmann::json& j, const Sprite* const& sprite);

}  // namespace zeve
