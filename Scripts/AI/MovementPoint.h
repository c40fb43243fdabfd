#pragma once
// MovementPoint: a character's two markers: the target its path follower walks to, and the
// old-grid marker left on the cell it last stood or sat on (the next member of a group walks
// there). Both may be moved out into the world; ReturnToParent brings them home.
#include "Engine/Core/Component.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/SceneRef.h"

class MovementPoint : public zeve::Behaviour {
 public:
  zeve::SceneRef<zeve::GameObject> target;
  zeve::SceneRef<zeve::GameObject> oldGrid;
  ZEVE_FIELDS(target, oldGrid)

  void ReturnToParent();
};
