/*
 * Registers the box with Physics2D while it is enabled and works out its world bounds afresh on
 * each call, so a moved or rescaled object needs no update here.
 */
#include "Engine/Physics2D/BoxCollider2D.h"

#include <cmath>

#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Physics2D/Physics2D.h"

namespace zeve {

ZEVE_REGISTER_COMPONENT(BoxCollider2D);

void BoxCollider2D::OnEnable() { Physics2D::Add(this); }
void BoxCollider2D::OnDisable() { Physics2D::Remove(this); }

int BoxCollider2D::layer() const { return gameObject().layer; }
const std::string& BoxCollider2D::tag() const { return gameObject().tag; }

Bounds2D BoxCollider2D::bounds() const {
  const Transform& t = gameObject().transform();
  Vector3 scale = t.lossyScale();
  Vector2 centre = t.position().xy() + Vector2{offset.x * scale.x, offset.y * scale.y};
  // A negative scale mirrors the box; fabs keeps min below max. Size 2 at scale -3 gives a half
  // extent of 3.
  Vector2 half{std::fabs(size.x * scale.x) * 0.5f, std::fabs(size.y * scale.y) * 0.5f};
  return {centre - half, centre + half};
}

}  // namespace zeve
