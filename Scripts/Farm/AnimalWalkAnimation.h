#pragma once
// A land animal in its stable: where it walks, which way it faces and which clip it plays. The
// animal walks by itself toward its target, in straight steps inside its stable, while both its
// stable lets it (isCanMove) and its graph switched walking on; a path follower set on it is
// switched along.
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"
#include "Scripts/Farm/AnimalClip.h"
#include "Scripts/Farm/AnimalWalk.h"

class AIAnimalMove;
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
  zeve::Ref<AIAnimalMove> aiAnimalMove;
  zeve::Ref<zeve::GameObject> target;  // the walk target
  zeve::Ref<zeve::SpriteRenderer> animalSprite;
  std::string idleAnimation = "Idle";
  std::string moveAnimation = "Walk";
  std::string harvestableIdleAnimation = "Harvestable";
  std::string harvestableMoveAnimation = "HarvestableWalk";
  std::string upAnimation = "Up";
  std::string downAnimation = "Down";
  ZEVE_FIELDS(idleAnimation, moveAnimation, harvestableIdleAnimation, harvestableMoveAnimation, upAnimation, downAnimation)
  bool isCanMove = true;
  AnimalWalk animalWalkAnimation = AnimalWalk::Idle;  // the state last played
  zeve::Vector2 gridSize;                             // cell size when created
  bool isAnimationEnd = false;
  float movementSpeed = 0;  // world units a second
  bool isMoving = false;    // the graph's walking switch

  void Awake() override;
  void Update() override;

  // Below 0.01 apart in x and y (depth is ignored).
  bool IsAtTarget() const;
  // Flipped when the target lies left, unflipped when right, unchanged when level.
  void ChangeFacing();
  // Clears isAnimationEnd and plays the state's clip (the harvestable set for a ready Walk4).
  void PlayAnimation(AnimalWalk animation);
  // The last Idle or Move again, from the harvestable set when asked (Walk4 animals only).
  void PlayAnimation(bool isHarvestable);
  void AnimationEnd() { isAnimationEnd = true; }
  bool IsAnimationEnd() const { return isAnimationEnd; }
  // A point within a quarter of the grid size around the stable's cell centre (z = 0).
  void RandomPositionToWalk();
  void SetCanMove(bool value);
  void SetMovementSpeed(float value) { movementSpeed = value; }
  bool IsAnimalState(int state) const;
  // The stable's look changed: the clip goes on with the new pictures.
  void RefreshLook();
  const std::string& PlayingClip() const { return clipPlayer.category(); }

 private:
  bool IsReadyWalk4() const;
  void Play(const std::string& clip);
  Farm::AnimalClip clipPlayer;
};
