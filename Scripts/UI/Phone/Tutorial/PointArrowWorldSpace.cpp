/*
 * Moves the tutorial's arrow in the world and shows or hides its picture; with no picture to be
 * found, hiding and showing do nothing and the arrow counts as inactive.
 */
#include "Scripts/UI/Phone/Tutorial/PointArrowWorldSpace.h"

#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/GameObject.h"

namespace UI {

ZEVE_REGISTER_COMPONENT(PointArrowWorldSpace);

// Moves this component's own object; the picture follows as its child.
void PointArrowWorldSpace::SetPointArrowPosition(zeve::Vector2 p) { transform().SetPosition({p.x, p.y, 0}); }

void PointArrowWorldSpace::SetActivePointArrow(bool active) {
  if (zeve::GameObject* arrow = pointArrowObject.Get(*this)) arrow->SetActive(active);
}

bool PointArrowWorldSpace::IsPointArrowActive() {
  zeve::GameObject* arrow = pointArrowObject.Get(*this);
  return arrow && arrow->activeSelf();
}

}  // namespace UI
