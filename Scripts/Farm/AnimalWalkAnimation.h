#pragma once
// A land animal in its stable: where it walks, which way it faces and which clip it asked for.
// The clips themselves and the walking come with the farm's animals.
#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"
#include "Scripts/Farm/AnimalWalk.h"

class AIMove;
namespace zeve {
class GameObject;
class SpriteRenderer;
}
namespace Furniture::SingleInteract {
class AnimalStableFurniture;
}

class AnimalWalkAnimation : public zeve::Behaviour {
 public:
  zeve::Ref<Furniture::SingleInteract::AnimalStableFurniture> animalStableFurniture;
  zeve::Ref<AIMove> aiAnimalMove;
  zeve::Ref<zeve::GameObject> target;  // the walk target
  zeve::Ref<zeve::SpriteRenderer> animalSprite;
  bool isCanMove = true;
  AnimalWalk animalWalkAnimation = AnimalWalk::Idle;  // the state last played
  zeve::Vector2 gridSize;                             // cell size when created
  bool isAnimationEnd = false;

  // Below 0.01 apart in x and y (depth is ignored).
  bool IsAtTarget() const;
  // Flipped when the target lies left, unflipped when right, unchanged when level.
  void ChangeFacing();
  void PlayAnimation(AnimalWalk animation);
  // A point within a quarter of the grid size around the stable's cell centre (z = 0).
  void RandomPositionToWalk();
  void SetCanMove(bool value);
};
