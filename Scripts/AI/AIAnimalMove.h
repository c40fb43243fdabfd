#pragma once
// AIAnimalMove: the path follower of a land animal. After each step the animal is drawn on its
// stable's row: behind the stable's front when the stable's anchor cell centre lies below the
// animal, in front of it otherwise.
#include "Engine/Core/Fields.h"
#include "Engine/Core/Object.h"
#include "Engine/Path/PathAgent.h"

class AnimalWalkAnimation;

class AIAnimalMove : public zeve::Path::PathAgent {
 public:
  zeve::Ref<AnimalWalkAnimation> animalWalkAnimation;

  void Update() override;
};
