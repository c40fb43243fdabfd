#pragma once
// Small geometry for the interface: axis-aligned rectangles and 2D affine maps.
// Interface space is y-up (anchors (0,0) are the lower-left corner); screens are y-down.
#include <algorithm>
#include <cmath>

#include "Engine/Core/Math.h"

namespace zeve {

struct RectF {
  float x = 0, y = 0, w = 0, h = 0;  // x, y: the lower-left corner
  float xMax() const { return x + w; }
  float yMax() const { return y + h; }
  Vector2 center() const { return {x + w * 0.5f, y + h * 0.5f}; }
  bool Contains(Vector2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
  bool operator==(const RectF&) const = default;
  static RectF FromMinMax(float x0, float y0, float x1, float y1) { return {x0, y0, x1 - x0, y1 - y0}; }
  static RectF Intersect(const RectF& a, const RectF& b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
  }
};

// p' = (a*x + c*y + tx, b*x + d*y + ty)
struct Affine2 {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
  bool operator==(const Affine2&) const = default;

  Vector2 Apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  Vector2 ApplyVector(Vector2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
  // this ∘ o: o first, then this.
  Affine2 operator*(const Affine2& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d,
            a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
  }
  float Determinant() const { return a * d - b * c; }
  Affine2 Inverse() const {
    float det = Determinant();
    if (std::fabs(det) < 1e-12f) return {0, 0, 0, 0, 0, 0};
    float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
  }
  // Translation, then rotation (degrees counter-clockwise), then scale, applied to a point in
  // that reverse order (scale first).
  static Affine2 TRS(Vector2 t, float degrees, Vector2 s) {
    float r = degrees * 3.14159265358979f / 180.0f;
    float cs = std::cos(r), sn = std::sin(r);
    return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, t.x, t.y};
  }
  static Affine2 Translation(Vector2 t) { return {1, 0, 0, 1, t.x, t.y}; }
  // Bounding box of a rectangle mapped through this.
  RectF Bounds(const RectF& r) const {
    Vector2 p0 = Apply({r.x, r.y}), p1 = Apply({r.xMax(), r.y}), p2 = Apply({r.x, r.yMax()}),
            p3 = Apply({r.xMax(), r.yMax()});
    float x0 = std::min({p0.x, p1.x, p2.x, p3.x}), x1 = std::max({p0.x, p1.x, p2.x, p3.x});
    float y0 = std::min({p0.y, p1.y, p2.y, p3.y}), y1 = std::max({p0.y, p1.y, p2.y, p3.y});
    return RectF::FromMinMax(x0, y0, x1, y1);
  }
};

}  // namespace zeve
