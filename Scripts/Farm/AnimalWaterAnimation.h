#pragma once
// A water animal in its pond: its clip flags, its fade and what its stable says. The clips and
// the colour tween come with the farm's animals.
#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Scripts/Farm/AnimalWalk.h"

namespace Furniture::SingleInteract {
class AnimalStableFurniture;
}

class AnimalWaterAnimation : public zeve::Behaviour {
 public:
  zeve::Ref<Furniture::SingleInteract::AnimalStableFurniture> animalStableFurniture;
  bool isAnimationEnd = false;
  bool isJumpMove = false;
  float fadeColorDuration = 0.5f;
  AnimalWater animalWaterAnimation = AnimalWater::Idle;  // the state last played
  bool isFadedIn = true;                                 // where the last fade went

  void PlayAnimation(AnimalWater animation) {
    isAnimationEnd = false;
    animalWaterAnimation = animation;
  }
  void FadeColorIn() { isFadedIn = true; }
  void FadeColorOut() { isFadedIn = false; }
  bool IsGrowing() const;
  bool IsHungry() const;
  bool IsReady() const;
  // The stable's animal kind has a jump clip.
  bool IsHaveJumpAnimation() const;
};
