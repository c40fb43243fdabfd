#pragma once
// A water animal in its pond: its clips, its random spot in the water, its fade in and out and
// what its stable says. The clips' ends raise isAnimationEnd.
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Fields.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"
#include "Engine/Tween/Tween.h"
#include "Scripts/Farm/AnimalClip.h"
#include "Scripts/Farm/AnimalWalk.h"

namespace zeve {
class SpriteRenderer;
}
namespace Furniture::SingleInteract {
class AnimalStableFurniture;
}

class AnimalWaterAnimation : public zeve::Behaviour {
 public:
  zeve::Ref<Furniture::SingleInteract::AnimalStableFurniture> animalStableFurniture;
  std::string idleAnimation = "Idle";
  std::string moveAnimation = "Move";
  std::string harvestableIdleAnimation = "Harvestable";
  std::string jumpAnimation = "Jump";
  std::string jumpMoveAnimation = "JumpMove";
  std::string idleNoFadeAnimation = "Idle";
  std::string hungryIdleAnimation = "Hungry";
  std::string hungryMoveAnimation = "HungryMove";
  float fadeColorDuration = 0.5f;
  ZEVE_FIELDS(idleAnimation, moveAnimation, harvestableIdleAnimation, jumpAnimation, jumpMoveAnimation,
              idleNoFadeAnimation, hungryIdleAnimation, hungryMoveAnimation, fadeColorDuration)
  bool isAnimationEnd = false;
  bool isJumpMove = false;
  zeve::Vector2 gridSize;                                // cell size when created
  zeve::TweenHandle colorTween;                          // the running fade, if any
  AnimalWater animalWaterAnimation = AnimalWater::Idle;  // the state last played
  bool isFadedIn = true;                                 // where the last fade went
  zeve::Vector3 homePosition;                            // the picture's local rest position

  void Awake() override;
  void Update() override;

  void PlayAnimation(AnimalWater animation);
  // Somewhere within a quarter cell across and a sixth of a cell up or down of the rest position.
  void RandomPosition();
  void ResetMainSpriteColor();
  // Back to the rest position: the middle of the pond.
  void SetPositionToCenter();
  void FadeColorOut();
  void FadeColorIn();
  void RandomJumpMove();
  bool IsJumpMove() const { return isJumpMove; }
  void SetAnimationEnd() { isAnimationEnd = true; }
  bool GetAnimationEnd() const { return isAnimationEnd; }
  bool IsGrowing() const;
  bool IsHungry() const;
  bool IsReady() const;
  // The stable's animal kind has a jump clip.
  bool IsHaveJumpAnimation() const;
  void RefreshLook();
  const std::string& PlayingClip() const { return clipPlayer.category(); }

 private:
  zeve::SpriteRenderer* AnimalSprite() const;
  // The stable's picture goes on the layer of its row + rowOffset (front: the front-furniture layer).
  void SetStableLayer(int rowOffset, bool front);
  void Play(const std::string& clip);
  Farm::AnimalClip clipPlayer;
};
