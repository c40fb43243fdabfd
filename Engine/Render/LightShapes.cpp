/*
 * Makes the falloff picture for point lights and the geometry for freeform ones. Triangulate fills
 * the polygon, and OffsetPolygon gives the outer ring of its soft edge. Both use SignedArea to
 * accept either winding, and both keep to the caller's corner numbering so that their results can
 * share one vertex list.
 */
#include "Engine/Render/LightShapes.h"

#include <cmath>

namespace zeve {
namespace {

// Shoelace sum, positive for counter-clockwise corners with y up.
float SignedArea(const std::vector<Vector2>& p) {
  float a = 0;
  for (size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) a += p[j].x * p[i].y - p[i].x * p[j].y;
  return a * 0.5f;
}

float Cross(Vector2 o, Vector2 a, Vector2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

// Expects a counter-clockwise triangle; points on its border count as inside.
bool Inside(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
  return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

}  // namespace

void MakeFalloffDisc(int size, float innerRatio, float falloffIntensity, Bitmap& out) {
  out.Resize(size, size);
  const float r = size * 0.5f;
  // The cap keeps 1 - inner above zero for the division below.
  const float inner = std::fmax(0.0f, std::fmin(innerRatio, 0.999f));
  // Soft lights fade at once past the inner radius; sharp ones stay bright nearly to the rim.
  const float power = 2.0f - 1.7f * std::fmax(0.0f, std::fmin(falloffIntensity, 1.0f));
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      float d = std::hypot(x + 0.5f - r, y + 0.5f - r) / r;
      float t = d <= inner ? 0 : (d - inner) / (1 - inner);
      // Power runs from 2 (soft) to 0.3 (sharp): halfway along the fade that gives 0.25 or about
      // 0.81. Pixels beyond the rim are set to 0 before pow could get a negative base.
      float v = d >= 1 ? 0 : std::pow(1 - t, power);
      auto c = static_cast<std::uint8_t>(std::lround(v * 255));
      out.Set(x, y, {c, c, c, 255});
    }
}

bool Triangulate(const std::vector<Vector2>& polygon, std::vector<int>& out) {
  const int n = static_cast<int>(polygon.size());
  if (n < 3) return false;
  std::vector<int> v(n);
  bool ccw = SignedArea(polygon) > 0;
  // Lists the corners counter-clockwise, as the ear test needs, while the values stay indices into
  // the caller's polygon.
  for (int i = 0; i < n; ++i) v[i] = ccw ? i : n - 1 - i;
  int guard = 2 * n;
  while (v.size() > 2) {
    if (guard-- <= 0) return false;
    bool cut = false;
    const int m = static_cast<int>(v.size());
    for (int i = 0; i < m; ++i) {
      int a = v[(i + m - 1) % m], b = v[i], c = v[(i + 1) % m];
      const Vector2 &pa = polygon[a], &pb = polygon[b], &pc = polygon[c];
      if (Cross(pa, pb, pc) <= 1e-9f) continue;  // reflex or flat corner
      bool empty = true;
      for (int k = 0; k < m && empty; ++k) {
        int q = v[k];
        if (q != a && q != b && q != c && Inside(polygon[q], pa, pb, pc)) empty = false;
      }
      if (!empty) continue;
      // A square 0, 1, 2, 3 yields 3, 0, 1 and then 3, 1, 2. Triangles already appended stay in
      // the output if a later pass fails, so callers must check the result.
      out.insert(out.end(), {a, b, c});
      v.erase(v.begin() + i);
      cut = true;
      guard = 2 * static_cast<int>(v.size());
      break;
    }
    if (!cut) {
      // Only flat corners left (collinear points): drop one and go on.
      bool dropped = false;
      for (int i = 0; i < m; ++i) {
        const Vector2 &pa = polygon[v[(i + m - 1) % m]], &pb = polygon[v[i]], &pc = polygon[v[(i + 1) % m]];
        if (std::fabs(Cross(pa, pb, pc)) <= 1e-9f) {
          v.erase(v.begin() + i);
          dropped = true;
          break;
        }
      }
      if (!dropped) return false;
    }
  }
  return true;
}

void OffsetPolygon(const std::vector<Vector2>& p, float distance, std::vector<Vector2>& out) {
  out.clear();
  const size_t n = p.size();
  if (n < 3) {
    out = p;
    return;
  }
  // Outward normals point right of each edge for counter-clockwise polygons.
  const float side = SignedArea(p) > 0 ? 1.0f : -1.0f;
  for (size_t i = 0; i < n; ++i) {
    Vector2 prev = p[(i + n - 1) % n], cur = p[i], next = p[(i + 1) % n];
    auto normal = [&](Vector2 a, Vector2 b) {
      Vector2 e = b - a;
      float len = e.Length();
      // Repeated points give a zero normal, so the corner follows its other edge alone.
      return len > 0 ? Vector2{e.y / len * side, -e.x / len * side} : Vector2{};
    };
    // At a square's corner the normals are perpendicular, so k equals the distance and the corner
    // moves by it along both axes. On a straight run k is half of it, and the two equal normals
    // add up to the full distance.
    Vector2 n1 = normal(prev, cur), n2 = normal(cur, next);
    // Mitre join keeps the new edges `distance` away; capped so sharp corners do not spike.
    float k = distance / std::fmax(0.25f, 1 + n1.x * n2.x + n1.y * n2.y);
    out.push_back(cur + (n1 + n2) * k);
  }
}

}  // namespace zeve
