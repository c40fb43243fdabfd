/*
 * Builds an image's triangles from its fields and rectangle and gives them to the batch with a
 * texture. Setters that affect the shape mark it dirty; Rebuild then calls BuildGeometry if it is
 * dirty or its rectangle changed. Draw and HitsLocal read the stored mesh, so they show the state
 * of the last rebuild. Colour is applied at draw time and needs no new geometry.
 */
#include "Engine/UI/Image.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "Engine/Core/FieldsRead.h"
#include "Engine/Render/SpriteTextures.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/UISystem.h"

namespace zeve {

void from_json(const nlohmann::json& j, Border& b) {
  // Only an array of exactly four is read by position. Anything else has to be an object, because
  // value() throws on other JSON types; missing sides become 0.
  if (j.is_array() && j.size() == 4) {
    b = {j[0].get<float>(), j[1].get<float>(), j[2].get<float>(), j[3].get<float>()};
    return;
  }
  b.left = j.value("left", 0.0f);
  b.bottom = j.value("bottom", 0.0f);
  b.right = j.value("right", 0.0f);
  b.top = j.value("top", 0.0f);
}

void Image::Deserialize(const nlohmann::json& f) {
  ReadGraphicFields(f);
  ReadField(f, "sprite", sprite_);
  ReadField(f, "type", type_);
  ReadField(f, "fillMethod", fillMethod_);
  ReadField(f, "fillOrigin", fillOrigin_);
  ReadField(f, "fillClockwise", fillClockwise_);
  ReadField(f, "fillAmount", fillAmount_);
  ReadField(f, "preserveAspect", preserveAspect_);
  ReadField(f, "border", border_);
  ReadField(f, "pixelsPerUnitMultiplier", pixelsPerUnitMultiplier_);
  fillAmount_ = Clamp01(fillAmount_);
  // Written as a negated test so that NaN also falls back to 1. The multiplier is a divisor in
  // BuildSliced and Draw.
  if (!(pixelsPerUnitMultiplier_ > 0)) pixelsPerUnitMultiplier_ = 1;
  dirty_ = true;
  ReserveMesh();
}

void Image::ReserveMesh() {
  // Sliced: nine quads; radial fill: the centre, six rim points, five triangles; else one quad.
  const bool radial = type_ == ImageType::Filled && fillMethod_ == FillMethod::Radial360;
  const size_t quads = type_ == ImageType::Sliced ? 9 : 1;
  vertices_.reserve(radial ? 7 : quads * 4);
  indices_.reserve(radial ? 15 : quads * 6);
}

void Image::Changed() {
  dirty_ = true;
  UISystem::MarkDirty();
}

void Image::SetSprite(const Sprite* s) {
  if (s == sprite_) return;
  sprite_ = s;
  Changed();
  // PreferredSize comes from the sprite, so a new one can move the layout as well as the picture.
  UISystem::MarkLayoutDirty();
}
void Image::SetType(ImageType t) {
  if (t == type_) return;
  type_ = t;
  ReserveMesh();
  Changed();
}
void Image::SetFillAmount(float a) {
  a = Clamp01(a);
  if (a != fillAmount_) fillAmount_ = a, Changed();
}
void Image::SetFillMethod(FillMethod m, int origin, bool clockwise) {
  fillMethod_ = m;
  fillOrigin_ = origin;
  fillClockwise_ = clockwise;
  ReserveMesh();
  Changed();
}
void Image::SetBorder(Border b, float mult) {
  border_ = b;
  pixelsPerUnitMultiplier_ = mult > 0 ? mult : 1;
  Changed();
}
void Image::SetPreserveAspect(bool on) {
  if (on != preserveAspect_) preserveAspect_ = on, Changed();
}
void Image::SetColor(Color c) {
  color = c;
  UISystem::MarkDirty();
}

float Image::PreferredSize(int axis, float) {
  if (!sprite_) return 0;
  return axis == 0 ? sprite_->width() : sprite_->height();
}

void Image::Rebuild(float pixelsPerUnit) {
  pixelsPerUnit_ = pixelsPerUnit;
  if (dirty_ || !(rectTransform().rect() == builtRect_)) BuildGeometry();
}

void Image::AddQuad(float x0, float y0, float x1, float y1, float u0, float v0, float u1, float v1) {
  // Empty quads are dropped. A sliced image with no border therefore gives one quad, as its outer
  // rows and columns have no size.
  if (x1 <= x0 || y1 <= y0) return;
  int base = static_cast<int>(vertices_.size());
  vertices_.reserve(vertices_.size() + 4);
  indices_.reserve(indices_.size() + 6);
  // Texture v runs down the picture; interface y runs up.
  vertices_.push_back({{x0, y0}, {}, u0, 1 - v0});
  vertices_.push_back({{x0, y1}, {}, u0, 1 - v1});
  vertices_.push_back({{x1, y1}, {}, u1, 1 - v1});
  vertices_.push_back({{x1, y0}, {}, u1, 1 - v0});
  for (int i : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + i);
}

void Image::BuildGeometry() {
  dirty_ = false;
  RectF r = rectTransform().rect();
  // Keeps the full rectangle, before the aspect fit below, because Rebuild compares it with the
  // full one; the fitted one would differ and cause needless rebuilds.
  builtRect_ = r;
  vertices_.clear();
  indices_.clear();
  if (preserveAspect_ && sprite_ && sprite_->width() > 0 && sprite_->height() > 0 && type_ != ImageType::Sliced) {
    float aspect = sprite_->width() / sprite_->height();
    Vector2 piv = rectTransform().pivot();
    // The spare space is shared out by the pivot. A square sprite in a 200 by 100 rectangle
    // becomes 100 wide, and with pivot x 0.5 it moves 50 to the right.
    if (r.w / std::max(r.h, 1e-6f) > aspect) {
      float w = r.h * aspect;
      r.x += (r.w - w) * piv.x;
      r.w = w;
    } else {
      float h = r.w / aspect;
      r.y += (r.h - h) * piv.y;
      r.h = h;
    }
  }
  switch (type_) {
    case ImageType::Simple: BuildSimple(r); break;
    case ImageType::Sliced: BuildSliced(r); break;
    case ImageType::Filled: BuildFilled(r); break;
  }
}

void Image::BuildSimple(const RectF& r) { AddQuad(r.x, r.y, r.xMax(), r.yMax(), 0, 0, 1, 1); }

void Image::BuildSliced(const RectF& r) {
  float sw = sprite_ ? sprite_->width() : 0, sh = sprite_ ? sprite_->height() : 0;
  // Without a sprite size, 1 stands in to keep the divisions for the texture coordinates defined.
  if (sw <= 0 || sh <= 0) sw = sh = 1;
  float m = pixelsPerUnitMultiplier_;
  float l = border_.left / m, b = border_.bottom / m, rt = border_.right / m, t = border_.top / m;
  // Corners too big for the rectangle shrink in proportion.
  if (l + rt > r.w && l + rt > 0) {
    // Left and right borders of 30 each in a width of 40 give k = 2/3, so both become 20 and the
    // middle column vanishes.
    float k = r.w / (l + rt);
    l *= k, rt *= k;
  }
  if (b + t > r.h && b + t > 0) {
    float k = r.h / (b + t);
    b *= k, t *= k;
  }
  float xs[4] = {r.x, r.x + l, r.xMax() - rt, r.xMax()};
  float ys[4] = {r.y, r.y + b, r.yMax() - t, r.yMax()};
  // Texture cuts use the border before scaling and shrinking. A border of 20 on a sprite 100 wide
  // cuts at 0.2, even when a multiplier of 2 draws it 10 units wide.
  float us[4] = {0, border_.left / sw, 1 - border_.right / sw, 1};
  float vs[4] = {0, border_.bottom / sh, 1 - border_.top / sh, 1};
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i) AddQuad(xs[i], ys[j], xs[i + 1], ys[j + 1], us[i], vs[j], us[i + 1], vs[j + 1]);
}

void Image::BuildFilled(const RectF& r) {
  float a = fillAmount_;
  if (a <= 0) return;
  if (fillMethod_ == FillMethod::Horizontal) {
    // The picture is cropped, not squeezed: 0.25 of a width of 200 from the right draws the last
    // 50 units with u from 0.75 to 1.
    float w = r.w * a;
    if (fillOrigin_ == 1)
      AddQuad(r.xMax() - w, r.y, r.xMax(), r.yMax(), 1 - a, 0, 1, 1);
    else
      AddQuad(r.x, r.y, r.x + w, r.yMax(), 0, 0, a, 1);
    return;
  }
  if (fillMethod_ == FillMethod::Vertical) {
    float h = r.h * a;
    if (fillOrigin_ == 1)
      AddQuad(r.x, r.yMax() - h, r.xMax(), r.yMax(), 0, 1 - a, 1, 1);
    else
      AddQuad(r.x, r.y, r.xMax(), r.y + h, 0, 0, 1, a);
    return;
  }
  // Radial: a fan from the centre, starting at the origin's edge midpoint, the rim walked along
  // the rectangle's outline so the filled part is exactly the wedge of the rectangle.
  const float kPi = 3.14159265358979f;
  // The mask wraps any origin into 0..3. Angles are in radians with y up, so the bottom is -pi/2.
  float start = (fillOrigin_ & 3) == 0 ? -kPi / 2 : (fillOrigin_ & 3) == 1 ? 0 : (fillOrigin_ & 3) == 2 ? kPi / 2 : kPi;
  float dir = fillClockwise_ ? -1.0f : 1.0f;
  Vector2 c = r.center();
  auto rim = [&](float ang) {
    float dx = std::cos(ang), dy = std::sin(ang);
    // Distance along the ray to the vertical and to the horizontal sides; the nearer is the rim.
    // In a 200 by 100 rectangle at 45 degrees these are about 141 and 71, so the point is (50, 50)
    // from the centre. A ray parallel to a side pair gets a huge distance instead of a division by
    // zero.
    float kx = std::fabs(dx) > 1e-6f ? (r.w * 0.5f) / std::fabs(dx) : 1e30f;
    float ky = std::fabs(dy) > 1e-6f ? (r.h * 0.5f) / std::fabs(dy) : 1e30f;
    float k = std::min(kx, ky);
    return Vector2{c.x + dx * k, c.y + dy * k};
  };
  auto uv = [&](Vector2 p) { return Vector2{r.w > 0 ? (p.x - r.x) / r.w : 0, r.h > 0 ? (p.y - r.y) / r.h : 0}; };
  // The widest fan's room is kept (ReserveMesh): a timer's fill grows every frame and would
  // otherwise grow the mesh each time it passes a corner.
  auto push = [&](Vector2 p) {
    Vector2 t = uv(p);
    vertices_.push_back({p, {}, t.x, 1 - t.y});
  };
  push(c);
  float sweep = a * 2 * kPi;
  // Rim points: the start, every rectangle corner passed, and the end.
  // At most the start, four corners and the end; a fill that moves every frame builds no list.
  float angles[6] = {0};
  int count = 1;
  const float corners[4] = {std::atan2(r.h, r.w), std::atan2(r.h, -r.w), std::atan2(-r.h, -r.w), std::atan2(-r.h, r.w)};
  for (float ca : corners) {
    // Angle from the start to the corner in the fill direction; adding 4 pi keeps fmod's input
    // positive. In a square filled clockwise from the bottom, the bottom left corner comes at 45
    // degrees, so an amount of 0.25 (90 degrees) passes that corner only.
    float rel = std::fmod((ca - start) * dir + 4 * kPi, 2 * kPi);
    // The margins leave out a corner that falls on the start or the end, which would add an empty
    // triangle.
    if (rel > 1e-5f && rel < sweep - 1e-5f) angles[count++] = rel;
  }
  // The order in which corners are met depends on origin and direction. The sweep exceeds all kept
  // angles, so it can follow the sort.
  std::sort(angles, angles + count);
  angles[count++] = sweep;
  for (int i = 0; i < count; ++i) push(rim(start + dir * angles[i]));
  int n = static_cast<int>(vertices_.size());
  for (int i = 1; i + 1 < n; ++i) {
    indices_.push_back(0);
    indices_.push_back(i);
    indices_.push_back(i + 1);
  }
}

void Image::Draw(UIBatch& batch, float alpha) {
  if (vertices_.empty()) return;
  TextureId tex = 0;
  if (sprite_ && batch.device()) {
    // Screen pixels per sprite pixel on the more stretched axis, used to ask for the texture: a
    // sprite 100 wide over 200 units at 1.5 pixels per unit gives 3.
    float ppsp = pixelsPerUnit_ * std::max(builtRect_.w / std::max(sprite_->width(), 1.0f), builtRect_.h / std::max(sprite_->height(), 1.0f));
    if (type_ == ImageType::Sliced) ppsp = pixelsPerUnit_ / pixelsPerUnitMultiplier_;
    SpriteTexture t = SpriteTextures::Get(*batch.device(), *sprite_, ppsp);
    // With no texture to show, nothing is drawn; going on with texture 0 would draw it like an
    // image without a sprite.
    if (!t.texture) return;
    tex = t.texture;
  }
  batch.Add(tex, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(), static_cast<int>(indices_.size()), DrawColor(alpha));
}

bool Image::HitsLocal(Vector2 local) const {
  // At amount 0 the mesh is empty, so the loop finds nothing and the pointer passes through.
  if (type_ != ImageType::Filled || fillAmount_ >= 1) return true;
  // Inside one of the filled triangles.
  for (size_t i = 0; i + 2 < indices_.size(); i += 3) {
    Vector2 a = vertices_[indices_[i]].position, b = vertices_[indices_[i + 1]].position, c = vertices_[indices_[i + 2]].position;
    auto side = [](Vector2 p, Vector2 q, Vector2 r) { return (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x); };
    float d1 = side(a, b, local), d2 = side(b, c, local), d3 = side(c, a, local);
    // The point is inside when the three cross products do not mix signs, whichever way the
    // triangle winds. Zero means on an edge and counts as a hit.
    bool neg = d1 < 0 || d2 < 0 || d3 < 0, pos = d1 > 0 || d2 > 0 || d3 > 0;
    if (!(neg && pos)) return true;
  }
  return false;
}

}  // namespace zeve
