#pragma once
// The layered look and animation of a customer or employee: which clip was asked for last, and
// the flags the behaviour graphs read. The clips themselves come with the character looks.
#include "Engine/Core/Component.h"

enum class IdleAnimation { Idle = 0, Happy = 1, Talk = 2 };
enum class MoveAnimation { Move = 0 };
enum class SitAnimation { SitStart = 0, SitEnd = 1, SitIdle1 = 2, SitTalk1 = 3, SitTalk2 = 4, SitTalk3 = 5, SitEat = 6, SitHappy = 7 };
enum class CharacterAnimationKind { None, Idle, Move, Sit };

class CharacterAnimation : public zeve::Behaviour {
 public:
  bool isCanFacing = true;     // automatic facing allowed
  bool isNoAutoFacing = false;
  bool isAnimationEnd = false;  // the last idle or sit clip has ended
  CharacterAnimationKind currentKind = CharacterAnimationKind::None;
  int currentAnimation = 0;  // the value of the last played IdleAnimation, MoveAnimation or SitAnimation

  void PlayIdleAnimation(IdleAnimation animation) { Play(CharacterAnimationKind::Idle, static_cast<int>(animation)); }
  void PlayMoveAnimation(MoveAnimation animation) { Play(CharacterAnimationKind::Move, static_cast<int>(animation)); }
  void PlaySitAnimation(SitAnimation animation) { Play(CharacterAnimationKind::Sit, static_cast<int>(animation)); }
  void ResetValueBeforePlayAnimation() { isNoAutoFacing = false; }
  void CloseCanFacing() { isCanFacing = false; }

 private:
  void Play(CharacterAnimationKind kind, int animation) {
    currentKind = kind;
    currentAnimation = animation;
    isAnimationEnd = false;
  }
};
