#pragma once
// An axis-aligned box that world clicks and casts can find. Its layer and tag are its object's;
// it takes part while it is enabled and its object is active. The box follows the object's
// position and scale (rotation is not applied).
#include "Engine/Core/Component.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/MathJson.h"

namespace zeve {

struct Bounds2D {
  Vector2 min, max;
  bool Contains(Vector2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
};

class BoxCollider2D : public Behaviour {
 public:
  Vector2 offset;           // from the object's position, in its local units
  Vector2 size{1, 1};       // in its local units
  ZEVE_FIELDS(offset, size)

  void OnEnable() override;
  void OnDisable() override;

  int layer() const;
  const std::string& tag() const;
  Bounds2D bounds() const;
  bool OverlapPoint(Vector2 point) const { return bounds().Contains(point); }
};

}  // namespace zeve
