#pragma once
// Queries over the enabled box colliders of every loaded scene. Results come in the order the
// colliders were enabled; casts sort by distance and keep that order among equal distances.
#include <cmath>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Physics2D/BoxCollider2D.h"
#include "Engine/Physics2D/LayerMask.h"

namespace zeve {

struct RaycastHit2D {
  BoxCollider2D* collider = nullptr;
  Vector2 point;
  float distance = 0;
  explicit operator bool() const { return collider != nullptr; }
};

class Physics2D {
 public:
  static constexpr float kInfinity = INFINITY;

  // Every collider containing the point, appended to `out` (which is cleared first).
  static void OverlapPointAll(Vector2 point, LayerMask mask, std::vector<BoxCollider2D*>& out);
  static std::vector<BoxCollider2D*> OverlapPointAll(Vector2 point, LayerMask mask = LayerMask::All());
  static BoxCollider2D* OverlapPoint(Vector2 point, LayerMask mask = LayerMask::All());

  // Every collider the segment from origin along direction for distance touches, nearest first.
  // A zero direction (or distance) finds the colliders at the origin, all at distance 0.
  static void RaycastAll(Vector2 origin, Vector2 direction, float distance, LayerMask mask, std::vector<RaycastHit2D>& out);
  static std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction, float distance = kInfinity,
                                              LayerMask mask = LayerMask::All());
  static RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = kInfinity,
                              LayerMask mask = LayerMask::All());

  static size_t ColliderCount();

 private:
  friend class BoxCollider2D;
  static void Add(BoxCollider2D* c);
  static void Remove(BoxCollider2D* c);
};

}  // namespace zeve
