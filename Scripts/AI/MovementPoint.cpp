/*
 * Puts both markers back under the character's own object, passing over one that is not there.
 */
#include "Scripts/AI/MovementPoint.h"

#include "Engine/Core/ComponentFactory.h"
#include "Engine/Core/GameObject.h"

ZEVE_REGISTER_COMPONENT(MovementPoint);

void MovementPoint::ReturnToParent() {
  for (auto* marker : {&target, &oldGrid})
    if (zeve::GameObject* go = marker->Get(*this)) go->SetParent(&gameObject());
}
