#pragma once
// Image: a sprite (or a plain colour when it has none) drawn in its rectangle.
//
//   Simple    the whole picture stretched over the rectangle (preserveAspect fits it inside)
//   Sliced    nine-sliced: corners keep their size (border: left, bottom, right, top in picture
//             pixels, scaled by pixelsPerUnitMultiplier), edges stretch along one axis, the
//             middle along both; corners shrink together when the rectangle is smaller than them
//   Filled    a part of the picture by fillAmount: Horizontal (origin 0 left, 1 right),
//             Vertical (0 bottom, 1 top) or Radial360 (origin 0 bottom, 1 right, 2 top, 3 left;
//             clockwise or not)
// Geometry is rebuilt only when the rectangle or a field changed, in room kept from the image's making.
#include <vector>

#include "Engine/Core/Fields.h"
#include "Engine/Render/Sprite.h"
#include "Engine/UI/Graphic.h"

namespace zeve {

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };
NLOHMANN_JSON_SERIALIZE_ENUM(ImageType, {{ImageType::Simple, "Simple"}, {ImageType::Sliced, "Sliced"}, {ImageType::Filled, "Filled"}})
NLOHMANN_JSON_SERIALIZE_ENUM(FillMethod, {{FillMethod::Horizontal, "Horizontal"}, {FillMethod::Vertical, "Vertical"},
                                          {FillMethod::Radial360, "Radial360"}})

struct Border {
  float left = 0, bottom = 0, right = 0, top = 0;
};
void from_json(const nlohmann::json& j, Border& b);  // [l, b, r, t]

class Image : public Graphic {
 public:
  Image() { ReserveMesh(); }
  void Deserialize(const nlohmann::json& f) override;

  const Sprite* sprite() const { return sprite_; }
  void SetSprite(const Sprite* s);
  ImageType type() const { return type_; }
  void SetType(ImageType t);
  float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount);  // clamped to 0..1
  void SetFillMethod(FillMethod m, int origin = 0, bool clockwise = true);
  void SetBorder(Border b, float pixelsPerUnitMultiplier = 1);
  void SetPreserveAspect(bool on);
  void SetColor(Color c);

  float PreferredSize(int axis, float width) override;
  void Rebuild(float pixelsPerUnit) override;
  void Draw(UIBatch& batch, float alpha) override;
  bool HitsLocal(Vector2 local) const override;

  // The geometry of the last rebuild, in the object's space (tests).
  const std::vector<UIVertex>& vertices() const { return vertices_; }
  const std::vector<int>& indices() const { return indices_; }
  // Rebuilds now for the current rectangle.
  void BuildGeometry();

 private:
  void Changed();
  // Room for the largest mesh of the current type, taken when the image is made or its type
  // changes, so an image first shown (or a fill that moves every frame) builds in kept room.
  void ReserveMesh();
  void BuildSimple(const RectF& r);
  void BuildSliced(const RectF& r);
  void BuildFilled(const RectF& r);
  void AddQuad(float x0, float y0, float x1, float y1, float u0, float v0, float u1, float v1);

  const Sprite* sprite_ = nullptr;
  ImageType type_ = ImageType::Simple;
  FillMethod fillMethod_ = FillMethod::Horizontal;
  int fillOrigin_ = 0;
  bool fillClockwise_ = true;
  float fillAmount_ = 1;
  bool preserveAspect_ = false;
  Border border_;
  float pixelsPerUnitMultiplier_ = 1;

  bool dirty_ = true;
  RectF builtRect_;
  float pixelsPerUnit_ = 1;
  std::vector<UIVertex> vertices_;
  std::vector<int> indices_;
};

}  // namespace zeve
