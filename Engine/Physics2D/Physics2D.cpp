/*
 * Keeps one list of the enabled colliders and answers point and segment queries by testing each of
 * them in turn. Colliders enter and leave through Add and Remove as they are enabled and disabled,
 * and the list order is the result order. The overloads that return a vector, and Raycast, wrap
 * the ones that fill a caller's buffer.
 */
#include "Engine/Core/EngineState.h"
#include "Engine/Physics2D/Physics2D.h"

#include <algorithm>
#include <utility>

namespace zeve {
namespace {

// The enabled colliders; they leave the list themselves, so no reset.
struct Live {
  // Borrowed pointers: a collider has to be removed before it is destroyed.
  std::vector<BoxCollider2D*> all;
};
std::vector<BoxCollider2D*>& Colliders() { return EngineState::Of<Live>().all; }

bool InMask(const BoxCollider2D* c, LayerMask mask) { return mask.Contains(c->layer()); }

// Distance along the unit direction at which the segment first touches the box, or -1.
float SegmentEntry(Vector2 origin, Vector2 dir, float length, const Bounds2D& b) {
  // The part of the segment still inside the box; each axis narrows it, and an empty range is a
  // miss.
  float tMin = 0, tMax = length;
  const float o[2] = {origin.x, origin.y}, d[2] = {dir.x, dir.y};
  const float lo[2] = {b.min.x, b.min.y}, hi[2] = {b.max.x, b.max.y};
  for (int axis = 0; axis < 2; ++axis) {
    // Parallel to this axis's two sides: the segment never crosses them, so it is either between
    // them all along or misses. This also avoids dividing by zero.
    if (std::fabs(d[axis]) < 1e-12f) {
      if (o[axis] < lo[axis] || o[axis] > hi[axis]) return -1;
      continue;
    }
    float t1 = (lo[axis] - o[axis]) / d[axis];
    float t2 = (hi[axis] - o[axis]) / d[axis];
    // Travelling in the negative direction meets the high side first.
    if (t1 > t2) std::swap(t1, t2);
    tMin = std::max(tMin, t1);
    tMax = std::min(tMax, t2);
    if (tMin > tMax) return -1;
  }
  // From (0,0) along (1,0), a box with x 2 to 4 and y -1 to 1 gives 2. An origin inside the box
  // gives 0.
  return tMin;
}

}  // namespace

void Physics2D::Add(BoxCollider2D* c) { Colliders().push_back(c); }

void Physics2D::Remove(BoxCollider2D* c) { std::erase(Colliders(), c); }

size_t Physics2D::ColliderCount() { return Colliders().size(); }

void Physics2D::OverlapPointAll(Vector2 point, LayerMask mask, std::vector<BoxCollider2D*>& out) {
  out.clear();
  for (BoxCollider2D* c : Colliders())
    if (InMask(c, mask) && c->OverlapPoint(point)) out.push_back(c);
}

std::vector<BoxCollider2D*> Physics2D::OverlapPointAll(Vector2 point, LayerMask mask) {
  std::vector<BoxCollider2D*> out;
  OverlapPointAll(point, mask, out);
  return out;
}

// Returns the first match in enabling order and stops there.
BoxCollider2D* Physics2D::OverlapPoint(Vector2 point, LayerMask mask) {
  for (BoxCollider2D* c : Colliders())
    if (InMask(c, mask) && c->OverlapPoint(point)) return c;
  return nullptr;
}

void Physics2D::RaycastAll(Vector2 origin, Vector2 direction, float distance, LayerMask mask,
                           std::vector<RaycastHit2D>& out) {
  out.clear();
  float len = direction.Length();
  // Unit length makes t a world distance whatever the length of direction. A zero direction stays
  // zero, which turns the segment test into a point test at the origin.
  Vector2 dir = len > 0 ? direction * (1.0f / len) : Vector2{};
  if (len <= 0 || distance < 0) distance = 0;
  for (BoxCollider2D* c : Colliders()) {
    if (!InMask(c, mask)) continue;
    float t = SegmentEntry(origin, dir, distance, c->bounds());
    if (t < 0) continue;
    out.push_back({c, origin + dir * t, t});
  }
  std::stable_sort(out.begin(), out.end(), [](const RaycastHit2D& a, const RaycastHit2D& b) { return a.distance < b.distance; });
}

std::vector<RaycastHit2D> Physics2D::RaycastAll(Vector2 origin, Vector2 direction, float distance, LayerMask mask) {
  std::vector<RaycastHit2D> out;
  RaycastAll(origin, direction, distance, mask, out);
  return out;
}

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, LayerMask mask) {
  std::vector<RaycastHit2D> hits;
  RaycastAll(origin, direction, distance, mask, hits);
  // With no hit, the default value converts to false.
  return hits.empty() ? RaycastHit2D{} : hits.front();
}

}  // namespace zeve
