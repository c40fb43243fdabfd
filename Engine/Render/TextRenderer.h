#pragma once
// TextRenderer: text drawn in the world at its transform. Designer fields:
//   "text", "fontSize" (letter height in world units), "color", "alignment" (Left | Center |
//   Right, about the transform's x), "verticalAlignment" (Top | Middle | Bottom, about its y),
//   "font" ("" for DejaVu Sans, else a path under Assets/),
//   "outlineWidth" (world units, 0 for none), "outlineColor", "sortingLayerName", "sortingOrder"
// The picture is made again only when the text, its size on screen or the font change; colour
// and alpha changes cost nothing.
#include <string>

#include "Engine/Core/MathJson.h"
#include "Engine/Render/FontRaster.h"
#include "Engine/Render/Renderer.h"

namespace zeve {

enum class TextVerticalAlignment { Top, Middle, Bottom };
NLOHMANN_JSON_SERIALIZE_ENUM(TextAlignment, {{TextAlignment::Left, "Left"},
                                             {TextAlignment::Center, "Center"},
                                             {TextAlignment::Right, "Right"}})
NLOHMANN_JSON_SERIALIZE_ENUM(TextVerticalAlignment, {{TextVerticalAlignment::Top, "Top"},
                                                     {TextVerticalAlignment::Middle, "Middle"},
                                                     {TextVerticalAlignment::Bottom, "Bottom"}})

class TextRenderer : public Renderer {
 public:
  std::string text;
  float fontSize = 0.5f;
  Color color = Color::White();
  TextAlignment alignment = TextAlignment::Center;
  TextVerticalAlignment verticalAlignment = TextVerticalAlignment::Middle;
  std::string font;
  float outlineWidth = 0;
  Color outlineColor = Color::Black();
  ZEVE_FIELDS_WITH_BASE(Renderer, text, fontSize, color, alignment, verticalAlignment, font, outlineWidth,
                        outlineColor)

  // Moves the drawing away from the transform (world units) without touching the transform,
  // which its owner keeps placing.
  Vector2 drawOffset{};
  // The box the text last drew (its letters and outline), in world units about the transform's
  // position (drawOffset left out); false before the first draw.
  bool LastWorldBox(Vector2& centre, Vector2& size) const;

  ~TextRenderer() override;
  void Render(const RenderView& view) override;
  void HashDrawState(DrawHash& hash) const override;

 private:
  struct Raster {
    std::string text, font;
    int pixelSize = 0, outline = 0;
    TextAlignment alignment = TextAlignment::Center;
    std::uint32_t epoch = 0;
    TextureId fill = 0, outlineTex = 0;
    int width = 0, height = 0;          // of the fill picture
    int ringWidth = 0, ringHeight = 0;  // of the outline picture
    bool failed = false;
  };
  bool Update(RenderDevice& device, int pixelSize, int outline);
  void Free();
  Raster raster_;
  bool hasBox_ = false;
  Vector2 boxCentre_{}, boxSize_{};
};

}  // namespace zeve
